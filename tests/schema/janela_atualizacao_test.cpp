// The routines behind the manual upgrade window's later lines and its index link: the index catalogue, the
// tables and the trigger made when missing.
#include "BancoEsquema.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/os/Settings.h"
#include "platform/ui/ScriptedInteraction.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Indices.h"
#include "schema/upgrade/Manutencao.h"
#include "schema/upgrade/Quadros.h"
#include "schema/upgrade/Tamanhos.h"
#include "shared/uProgresso.h"
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

using namespace schema;

namespace teste {
namespace {

class JanelaAtualizacao : public BancoEsquema {
protected:
    bool TemTabela(const QString& tabela)
    {
        return Inteiro("select count(*) from rdb$relations where rdb$relation_name = '" + tabela + "'") == 1;
    }
    bool TemColuna(const QString& tabela, const QString& coluna)
    {
        return Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = '" + tabela.toUpper()
                       + "' and rdb$field_name = '" + coluna.trimmed().toUpper() + "'") == 1;
    }
    // "A" ascending, "D" descending, "" missing; with "I" after it when inactive.
    QString Indice(const QString& nome)
    {
        return Valor("select iif(coalesce(rdb$index_type, 0) = 1, 'D', 'A') || iif(coalesce(rdb$index_inactive, 0) = 1,"
                     " 'I', '') from rdb$indices where rdb$index_name = '" + nome.toUpper() + "'");
    }
    QString ColunasDaChave(const QString& tabela)
    {
        return Valor("select list(trim(s.rdb$field_name), ',') from (select s.rdb$field_name from"
                     " rdb$relation_constraints rc join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name"
                     " where rc.rdb$relation_name = '" + tabela + "' and rc.rdb$constraint_type = 'PRIMARY KEY'"
                     " order by s.rdb$field_position) s");
    }
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    std::string TextoDosErros()
    {
        return Linhas("select EXCPROCEDIMENTO, cast(substring(EXCEXCECAO from 1 for 2000) as varchar(2000))"
                      " from ARQLOGEXCEPT", "\n").toStdString();
    }
    int Indices() { return Inteiro("select count(*) from rdb$indices where coalesce(rdb$system_flag, 0) = 0"); }
};

} // namespace

TEST(CatalogoDeIndices, DefinicoesNaOrdem)
{
    const auto& c = CatalogoIndices();
    const auto& modulo = IndicesDoModulo();
    ASSERT_EQ(c.size(), 243u + modulo.size());
    // the module's own follow the legacy list, each a name of its own
    QSet<QString> todos;
    for (const auto& d : c)
        todos.insert(QString(d.tabela) + "." + QString(d.nome).toUpper());
    EXPECT_EQ(todos.size(), 241 + int(modulo.size()));
    for (size_t i = 0; i < modulo.size(); ++i)
        EXPECT_STREQ(c[243 + i].nome, modulo[i].nome);
    QSet<QString> nomes;
    int descendentes = 0, computados = 0, unicos = 0;
    for (const auto& d : std::vector<IndiceCatalogo>(c.begin(), c.begin() + 243)) {
        nomes.insert(QString(d.tabela) + "." + QString(d.nome).toUpper());
        descendentes += d.descendente;
        computados += d.computado;
        unicos += d.unico;
    }
    EXPECT_EQ(nomes.size(), 241);
    EXPECT_EQ(descendentes, 47);
    EXPECT_EQ(computados, 1);
    EXPECT_EQ(unicos, 0);
}

TEST_P(JanelaAtualizacao, CatalogoDeIndicesCriaAtivaERecalcula)
{
    const QString inativo = Valor("select first 1 trim(i.rdb$index_name) from rdb$indices i"
                                  " left join rdb$relation_constraints c on c.rdb$index_name = i.rdb$index_name"
                                  " where coalesce(i.rdb$system_flag, 0) = 0 and c.rdb$index_name is null");
    ASSERT_FALSE(inativo.isEmpty());
    copia->Exec("alter index " + inativo + " inactive");
    ASSERT_EQ(Indice(inativo), "AI");
    int reconexoes = 0;
    Novo().Ctx().Reconectar = [&] { ++reconexoes; };
    AtualizarIndicesCatalogo(e());   // one connection: no question
    EXPECT_EQ(reconexoes, 1);

    QStringList faltam;
    int esperados = 0;
    QSet<QString> vistos;
    for (const auto& d : CatalogoIndices()) {
        const QString nome = QString(d.nome).toUpper();
        if (vistos.contains(nome) || d.computado || !TemTabela(d.tabela))
            continue;
        vistos.insert(nome);
        ++esperados;
        if (Indice(nome) != (d.descendente ? "D" : "A"))
            faltam << nome + " " + Indice(nome);
    }
    EXPECT_GT(esperados, 100);
    EXPECT_EQ(faltam, QStringList{});
    EXPECT_EQ(Indice("IDX_ACEC11BL_BLDATA"), "A");
    EXPECT_EQ(Indice("IDX_ARQLOGEXCEPT_EXCDATA"), "A");
    EXPECT_EQ(Indice(inativo), "A") << "made active again";
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = 'TfmAtualizacao.AtivarTodosIndices'"), 0)
        << "no system index is altered";
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();

    const int antes = Indices();
    AtualizarIndicesCatalogo(Novo());
    EXPECT_EQ(Indices(), antes) << "a second run creates nothing";
}

// The stop of the progress window in each of the three steps: the statements run before it stay (each commits
// on its own), the step stopped and those after it do not go on, and the clerk is told which.
TEST_P(JanelaAtualizacao, CatalogoDeIndicesParadoGuardaOFeito)
{
    struct Caso {
        const char* passo;
        int parada;        // the move after the window's first and the 33 of the creation
        int ativados;      // of the indexes the activation lists, those it reached (-1: all)
        const char* aviso;
    };
    const std::vector<Caso> casos = {
        {"criação", -31, 0, "Os índices já criados foram mantidos; os demais serão criados na próxima atualização."},
        {"ativação", 2, 2, "Os índices já ativados foram mantidos; os demais continuam inativos e as estatísticas não "
                           "foram recomputadas."},
        {"estatísticas", 0, -1, "2 de "},
    };
    const QStringList nomes = Valor("select list(trim(i.rdb$index_name)) from (select first 5 i.rdb$index_name from "
                                    "rdb$indices i left join rdb$relation_constraints c on c.rdb$index_name = "
                                    "i.rdb$index_name where coalesce(i.rdb$system_flag, 0) = 0 and c.rdb$index_name is "
                                    "null order by 1) i")
                                  .split(',');
    ASSERT_EQ(nomes.size(), 5);
    const QString lista = "'" + nomes.join("','") + "'";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.passo);
        for (const QString& n : nomes)
            copia->Exec("alter index " + n + " inactive");
        // the activation lists every index whose flag is not 0 (a missing one counts as inactive)
        const int aAtivar = Inteiro("select count(*) from rdb$indices s where coalesce(s.rdb$index_inactive, 1) <> 0 "
                                    "and coalesce(s.rdb$system_flag, 0) <> 1");
        ASSERT_GE(aAtivar, 5);
        ui::ScriptedInteraction tela;
        avisos.clear();
        // moves: the window shown, 33 of the creation, one per index activated, the statistics' text, one per index
        const int parada = c.parada == 0 ? 1 + 33 + aAtivar + 1 + 2 : 1 + 33 + c.parada;
        tela.StopProgressAt(parada);
        AtualizarIndicesCatalogo(Novo());
        ASSERT_GE(tela.Progress().size(), parada);
        for (const ui::ProgressShown& m : tela.Progress()) {
            EXPECT_EQ(m.window, "fmProgresso");
            EXPECT_TRUE(m.modal) << m.text.toStdString();
        }
        EXPECT_FALSE(fmProgresso && fmProgresso->isVisible());
        EXPECT_EQ(Inteiro("select count(*) from rdb$indices s where coalesce(s.rdb$index_inactive, 1) <> 0 "
                          "and coalesce(s.rdb$system_flag, 0) <> 1"),
                  c.ativados < 0 ? 0 : aAtivar - c.ativados);
        ASSERT_EQ(avisos.size(), 1) << avisos.join("|").toStdString();
        EXPECT_TRUE(avisos[0].startsWith("Atualização dos índices interrompida pelo usuário.\r")) << avisos[0].toStdString();
        EXPECT_TRUE(avisos[0].contains(QString::fromUtf8(c.aviso))) << avisos[0].toStdString();
    }
    // a run left to its end after the stops activates what they left
    ui::ScriptedInteraction tela;
    AtualizarIndicesCatalogo(Novo());
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where coalesce(rdb$index_inactive, 0) = 1 and "
                      "trim(rdb$index_name) in (" + lista + ")"),
              0);
}

// ---- tables and the trigger made when missing

struct CasoTabela {
    int linha;
    const char* tabela;
    QStringList avisos, avisosNaSegunda;
};

TEST_P(JanelaAtualizacao, TabelasCriadasQuandoFaltam)
{
    const std::vector<CasoTabela> casos = {
        {76, "ACEM14NU", {"Tabela criada!"}, {"Tabela já criada!"}},
        {77, "AATC07AI", {}, {}},
        {87, "AUGC30FUIV", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        if (TemTabela(c.tabela))
            copia->Exec(QString("drop table ") + c.tabela);
        avisos.clear();
        EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), c.linha));
        EXPECT_TRUE(TemTabela(c.tabela));
        EXPECT_EQ(avisos, c.avisos);
        avisos.clear();
        const QStringList antes = Metadados();
        EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), c.linha));
        EXPECT_EQ(Diferenca(antes, Metadados()), QStringList{});
        EXPECT_EQ(avisos, c.avisosNaSegunda);
    }
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AATC07AI'"), 14);
    EXPECT_EQ(ColunasDaChave("AATC07AI"), "AICODIGO,AIID,AISEQUENCIA");
    const QString padrao = Valor("select rdb$default_source from rdb$relation_fields"
                                 " where rdb$relation_name = 'AATC07AI' and rdb$field_name = 'AIDATAENTREGA'");
    EXPECT_TRUE(padrao.contains(Dialeto() == 3 ? "CURRENT_TIMESTAMP" : "\"now\"", Qt::CaseInsensitive))
        << padrao.toStdString();
    EXPECT_EQ(ColunasDaChave("ACEM14NU"), "NUCODIGO,NUID");
    EXPECT_EQ(ColunasDaChave("AUGC30FUIV"), "FUIVCODIGO,FUCODIGO,IVCODIGO");
    EXPECT_EQ(Erros(), 0) << TextoDosErros();
}

TEST_P(JanelaAtualizacao, GatilhoDoComercioEletronicoSoParaOMestre)
{
    auto existe = [&] {
        return Inteiro("select count(*) from rdb$triggers where rdb$trigger_name = 'TRAVEC8501_EMAILSTATUSPEDIDO'");
    };
    if (existe())
        copia->Exec("drop trigger TRAVEC8501_EMAILSTATUSPEDIDO");
    // the store's orders carry the seller kind of the e-commerce integration
    if (!TemColuna("AVEC8501", "VENDEDOR_EMPRESA"))
        copia->Exec("alter table AVEC8501 add VENDEDOR_EMPRESA VARCHAR(1)");
    auto& comum = Novo();
    comum.Ctx().IbUserName = "JOAO";
    EXPECT_TRUE(ExecutarLinhaAtualizacao(comum, 94));
    EXPECT_EQ(existe(), 0);
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 94));
    EXPECT_EQ(existe(), 1);
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(Erros(), 0) << TextoDosErros();

    // the queue's order link as wide as an order number, as the order-number widening leaves it
    copia->Exec("alter table AUGC34MA alter VECODIGO type VARCHAR(20)");
    copia->Exec("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'Cliente Um', 'um@exemplo.com')");
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VENDEDOR_EMPRESA, VEOBSERVACAOPAGAMENTO)"
                " values ('0000000001', '00001', 'I', 'Aguardando')");
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VENDEDOR_EMPRESA, VEOBSERVACAOPAGAMENTO)"
                " values ('0000000002', '00001', 'V', 'Aguardando')");
    const QString fila = "select MACODIGO || ' ' || MAID || ' ' || MATEXTO || ' ' || VECODIGO || ' ' || CLCODIGO"
                         " || ' ' || MACLNOME from AUGC34MA order by MACODIGO";
    const QString antes = Linhas(fila);
    copia->Exec("update AVEC8501 set VEOBSERVACAOPAGAMENTO = 'Pago' where NUMERO_PEDIDO = '0000000002'");
    copia->Exec("update AVEC8501 set VELOCAL = '01' where NUMERO_PEDIDO = '0000000001'");
    EXPECT_EQ(Linhas(fila), antes) << "another seller kind, or another column: nothing queued";
    copia->Exec("update AVEC8501 set VEOBSERVACAOPAGAMENTO = 'Pago' where NUMERO_PEDIDO = '0000000001'");
    EXPECT_EQ(Linhas(fila), QString(antes.isEmpty() ? "" : antes + ", ")
                                + "1 E Status do Pagamento 0000000001 00001 Cliente Um");
}

// ---- order numbers widened (line 96)

TEST_P(JanelaAtualizacao, NumeroDoPedidoAlargadoEConferido)
{
    // an older installation, whose order links are still as narrow as its first layout made them (a new
    // database has them as wide as its order number)
    CadeiaAntesDe("Atualizacao2015");
    auto tamanho = [&](const QString& tabela, const QString& campo) {
        return Inteiro("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                       " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '" + tabela
                       + "' and rf.rdb$field_name = '" + campo + "'");
    };
    QStringList perguntas, respostas;
    auto janela = [&]() -> Esquema& {
        Novo().Ctx().MostraPergunta = [&](const QString& p, const QStringList&) {
            perguntas << p;
            return respostas.isEmpty() ? QString("Não") : respostas.takeFirst();
        };
        return e();
    };
    const QString pergunta = "Tem certeza de que deseja executar essa operação? Isso afetará 36 campos de 23 tabelas "
                             "diferentes do sistema.";
    ASSERT_EQ(CamposNumeroPedido().size(), 36u);
    ASSERT_EQ(CamposTabelaVencimento().size(), 28u);
    ASSERT_LT(tamanho("AVEC85VO", "VECODIGO"), 20);
    copia->Exec("insert into AVEC8501 (NUMERO_PEDIDO) values ('00042')");
    copia->Exec("insert into AVEC85VO (VECODIGO) values ('00042')");
    ASSERT_TRUE(TemColuna("AVEC85IT", "VEPEDIDOORIGEM"));
    copia->Exec("alter table AVEC85IT alter VEPEDIDOORIGEM type VARCHAR(30)");
    ASSERT_FALSE(TemTabela("CARRINHO_COMPRAS"));

    // "Não" at the first question: nothing
    ExecutarLinhaAtualizacao(janela(), 96);
    EXPECT_EQ(perguntas, QStringList{pergunta});
    EXPECT_LT(tamanho("AVEC85VO", "VECODIGO"), 20);

    // short columns widened with their values, a longer one left as it is, a missing table passed over
    perguntas.clear();
    respostas = {"Sim"};
    ExecutarLinhaAtualizacao(janela(), 96);
    EXPECT_EQ(perguntas, QStringList{pergunta});
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});
    for (const auto& c : CamposNumeroPedido()) {
        if (TemColuna(c.tabela, c.campo)) {
            EXPECT_GE(tamanho(c.tabela, c.campo), 20) << c.tabela << "." << c.campo;
        }
    }
    EXPECT_EQ(tamanho("AVEC85VO", "VECODIGO"), 20);
    EXPECT_EQ(Valor("select VECODIGO from AVEC85VO"), "00042");
    EXPECT_EQ(tamanho("AVEC85IT", "VEPEDIDOORIGEM"), 30) << "never shortened";

    // a second run: the question and the notice only
    perguntas.clear();
    avisos.clear();
    respostas = {"Sim"};
    const QStringList antes = Metadados();
    ExecutarLinhaAtualizacao(janela(), 96);
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList{});
    EXPECT_EQ(perguntas, QStringList{pergunta});
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});

    // a column the server refuses is named; "Sim" tries both passes again without the first question
    copia->Exec("alter table AUGC50NS drop VECODIGO");
    copia->Exec("alter table AUGC50NS add VECODIGO BLOB SUB_TYPE 1");
    perguntas.clear();
    avisos.clear();
    respostas = {"Sim", "Sim", "Não"};
    ExecutarLinhaAtualizacao(janela(), 96);
    const QString curtos = "Alguns campos não foram redimensionados:\rAUGC50NS\rDeseja tentar novamente?";
    EXPECT_EQ(perguntas, (QStringList{pergunta, curtos, curtos}));
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_P(JanelaAtualizacao, BancoNovoTemOCatalogoInteiro)
{
    EXPECT_EQ(IndicesCatalogoFaltantes(Novo()), QStringList{});
    for (const IndiceCatalogo& d : IndicesDoModulo())
        EXPECT_EQ(Indice(d.nome), d.descendente ? "D" : "A") << d.nome;
    // a like of a typed prefix over the customer's name is found through the name's own index
    {
        db::Query q(&banco(), principal.get());
        q.SetSQLText("select CODIGO_CLIENTE from AUGC0301 where upper(NOME collate PT_PT) starting with 'ANA'");
        EXPECT_TRUE(q.Plan().contains("IDX_AUGC0301_NOME_PT")) << q.Plan().toStdString();
    }
    principal->Commit();
    copia->Exec("drop index IDX_AUGC0301_NOME_PT");
    copia->Exec("drop index IDX_AVEC85IT_CODIGO");
    EXPECT_EQ(IndicesCatalogoFaltantes(Novo()), (QStringList{"IDX_AVEC85IT_CODIGO", "IDX_AUGC0301_NOME_PT"}));
}

// A register counts as grown past more than twice the rows its key was measured with and a thousand more: a new
// database's keys were measured on empty tables (limit 1000), so 1001 receivables outgrow theirs and 1000 do not;
// measured again with 1001 rows, the limit is max(2 x 1001, 1001 + 1000) = 2002.
TEST_P(JanelaAtualizacao, TabelasCresceramPelaEstatisticaDaChave)
{
    EXPECT_EQ(TabelasCresceram(Novo()), QStringList{});
    copia->Exec("execute block as declare i integer = 1; begin while (i <= 1000) do begin"
                " insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO)"
                " values ('00001', 'D' || :i, 1, '01', 10); i = i + 1; end end");
    EXPECT_EQ(TabelasCresceram(Novo()), QStringList{}) << "1000 rows: not past the limit";
    copia->Exec("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO)"
                " values ('00001', 'D1001', 1, '01', 10)");
    EXPECT_EQ(TabelasCresceram(Novo()), QStringList{"ACRC5001"});
    EXPECT_GT(RecalculaEstatisticas(Novo()), 0);
    EXPECT_EQ(TabelasCresceram(Novo()), QStringList{}) << "measured with its rows";
}

// An older database (two of the catalogue's indexes missing): its master user's login tells how many are missing
// and where to make them, once per session, a reconnection of the session included; a database with the whole
// catalogue tells nothing.
TEST(AvisoDeIndices, MestreSabeUmaVezPorSessaoOQueFalta)
{
    QTemporaryDir pasta;
    const QString antigo = pasta.filePath("antigo.fdb"), novo = pasta.filePath("novo.fdb");
    ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, antigo));
    ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, novo));
    test::ExecOn(antigo, "drop index IDX_AVEC85IT_CODIGO");
    test::ExecOn(antigo, "drop index IDX_AUGC0301_NOME_PT");
    test::FechaConexoes();
    ui::ScriptedInteraction tela;
    const auto avisos = [&tela] {
        QStringList r;
        for (const QString& m : tela.MessageTexts())
            if (m.contains("índices de desempenho"))
                r << m;
        return r;
    };
    {
        std::unique_ptr<TdmGlobal> dm = test::AbreSessaoSysdba(pasta.path(), antigo);
        ASSERT_TRUE(dm->Database1.Connected());
        ASSERT_EQ(avisos().size(), 1);
        const QString aviso = avisos().first();
        EXPECT_TRUE(aviso.startsWith("Este banco de dados não tem 2 dos índices de desempenho do sistema "
                                     "(IDX_AVEC85IT_CODIGO, IDX_AUGC0301_NOME_PT).")) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains("Outros > Atualizar Tabelas")) << aviso.toStdString();
        EXPECT_TRUE(aviso.contains("\"Criação\\Atualização de Índices para Performance da Base de Dados\""));
        dm->Database1.Close();
        dm->Database1.Open();
        EXPECT_EQ(avisos().size(), 1) << "the same session is not told again";
    }
    tela.Clear();
    {
        std::unique_ptr<TdmGlobal> dm = test::AbreSessaoSysdba(pasta.path(), novo);
        ASSERT_TRUE(dm->Database1.Connected());
        EXPECT_EQ(avisos(), QStringList{});
    }
    {
        std::unique_ptr<TdmGlobal> dm = test::AbreSessaoSysdba(pasta.path(), antigo);
        EXPECT_EQ(avisos().size(), 1) << "a new session is told again";
    }
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
}

// The indexes of a new database are measured on empty tables: a master user's login measures them again once a
// register holds more than twice the rows its key was measured with, and more than a thousand more, not before;
// the registers are counted once a day.
TEST(EstatisticasDosIndices, MedidasDeNovoQuandoORegistroCresce)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("cresce.fdb");
    ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, arquivo));
    int clientes = 0;
    const auto insere = [&](int quantos) {
        test::ExecOn(arquivo, QString("execute block as declare i integer = %1; begin while (i < %2) do begin "
                                      "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values (lpad(:i, 5, '0'), 'C' || :i); "
                                      "i = i + 1; end end")
                                  .arg(clientes)
                                  .arg(clientes + quantos));
        clientes += quantos;
        test::FechaConexoes(arquivo);
    };
    // the rows the key of AUGC0301 was last measured with (0: never)
    const auto medidas = [&] {
        const double s = test::ScalarOn(arquivo, "select i.RDB$STATISTICS from RDB$INDICES i join RDB$RELATION_CONSTRAINTS c "
                                                 "on c.RDB$INDEX_NAME = i.RDB$INDEX_NAME where c.RDB$RELATION_NAME = "
                                                 "'AUGC0301' and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'").toDouble();
        test::FechaConexoes(arquivo);
        return s > 0 ? qRound(1 / s) : 0;
    };
    // a login (the registers are counted once a day: `outroDia` forgets the day's count first)
    const auto entra = [&](bool outroDia = true) {
        if (outroDia)
            os::DeleteSetting("Software/Drave/Mor3/Indices");
        ui::ScriptedInteraction tela;
        std::unique_ptr<TdmGlobal> dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
        ASSERT_TRUE(dm->Database1.Connected());
    };
    insere(900);
    entra();
    EXPECT_EQ(medidas(), 0) << "900 rows: not yet";
    insere(200);
    entra();
    EXPECT_EQ(medidas(), 1100);
    insere(1100);   // 2,200: not more than twice
    entra();
    EXPECT_EQ(medidas(), 1100);
    insere(1);
    entra(false);
    EXPECT_EQ(medidas(), 1100) << "counted once a day";
    entra();
    EXPECT_EQ(medidas(), 2201);
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, JanelaAtualizacao, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
