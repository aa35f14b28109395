// The 2015 and 2016 steps: their lists, a base-only database brought to each layout, second runs, runs cut
// short (inside the guarded blocks too), rows kept by the blocks, a common user and a new database.
#include "BancoEsquema.h"
#include <algorithm>
#include "schema/base/Base.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/PassosAnuais.h"
#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"
#include "platform/os/Settings.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

using namespace schema;

namespace teste::passos2015e2016 {

// declared here, so that the other steps' names that the folder's batch brings into scope do not collide
using schema::anual::Acao;
using schema::anual::Tipo;
using schema::anual::Acoes2015;
using schema::anual::Acoes2016;
using schema::anual::Aplicar;
using schema::anual::Atualizacao2015;
using schema::anual::Atualizacao2016;
using schema::anual::BlocoChaveLocalEstoque;
using schema::anual::BlocoDataDocumentoNSPendente;
using schema::anual::CriarGeneratorsLFConversao;
using schema::anual::CAMPO_TRABALHO_PONTUACAO;
using schema::anual::FILL_MEDATA;
using schema::anual::FILL_NASCIMENTO;

// First word of the definition in upper case, which is the column name: "lecodigo varchar(3)
// default 0" would give "LECODIGO".
QString CampoAnual(const Acao& a) { return QString(a.definicao).section(' ', 0, 0).toUpper(); }
// All that follows the first space, so the same example gives "VARCHAR(3) DEFAULT 0". The default
// clause is still in it; ConfereListagem cuts it off before comparing types.
QString TipoAnual(const Acao& a) { return QString(a.definicao).section(' ', 1).toUpper(); }
// A block that carries a definition asks for a column just as a column row does; one with an empty
// definition is other work and is not counted.
bool PedeColuna(const Acao& a) { return a.tipo == Tipo::Coluna || (a.tipo == Tipo::Bloco && *a.definicao); }

// The sets count distinct names and the integers count rows, so comparing pedidos with the size of
// colunas shows how many requests repeat an earlier one.
struct Contagem {
    int acoes = 0, pedidos = 0;
    std::set<QString> colunas, tabelas, carimbos, criadoresTabela, procedimentos, rateios;
    int tamanhos = 0, geradores = 0;
};
Contagem Contar(const std::vector<Acao>& acoes)
{
    Contagem c;
    std::set<int> numeros;
    for (const Acao& a : acoes) {
        // Several rows may share one number, so acoes ends up as the count of distinct numbers,
        // not of rows.
        numeros.insert(a.numero);
        if (PedeColuna(a)) {
            ++c.pedidos;
            c.colunas.insert(QString(a.tabela) + "." + CampoAnual(a));
            c.tabelas.insert(a.tabela);
        }
        if (a.tipo == Tipo::Carimbos)
            c.carimbos.insert(a.tabela);
        if (a.tipo == Tipo::Tamanho)
            ++c.tamanhos;
        if (a.tipo == Tipo::Gerador)
            ++c.geradores;
        if (a.tipo == Tipo::Criador) {
            const QString n = a.nome;
            // Creators are sorted by the start of their name, and both spellings of the table
            // prefix occur. A creator that fits none of the prefixes is not counted anywhere, so a
            // new kind needs its own branch to be noticed.
            if (n.startsWith("CriarTabela") || n.startsWith("CriaTabela"))
                c.criadoresTabela.insert(n);
            else if (n.startsWith("CriaSP"))
                c.procedimentos.insert(n);
            else if (n.startsWith("AtualizaTriggerRateio"))
                c.rateios.insert(n);
        }
    }
    c.acoes = int(numeros.size());
    return c;
}

TEST(Passos2015e2016Lista, Passo2015Com46AcoesE239Pedidos)
{
    const auto& acoes = Acoes2015();
    int anterior = 1;
    for (const Acao& a : acoes) {
        // Each number must equal the one before or be one higher. The run 1, 1, 2, 3 passes, while
        // 1, 3 fails, because 3 is more than 1 + 1.
        EXPECT_GE(a.numero, anterior) << "the rows follow the actions' numbers";
        EXPECT_LE(a.numero, anterior + 1);
        anterior = a.numero;
    }
    const Contagem c = Contar(acoes);
    EXPECT_EQ(c.acoes, 46);
    // There are two more requests than distinct columns, so the list repeats columns. The first
    // request is the one whose type and description count, as ConfereListagem assumes.
    EXPECT_EQ(c.pedidos, 239);
    EXPECT_EQ(c.colunas.size(), 237u);
    EXPECT_EQ(c.tabelas.size(), 50u);
    EXPECT_EQ(c.carimbos.size(), 44u);
    EXPECT_EQ(c.criadoresTabela.size(), 11u);
    EXPECT_EQ(c.procedimentos.size(), 2u);
    EXPECT_EQ(c.rateios.size(), 2u);
    EXPECT_EQ(c.tamanhos, 4);
    EXPECT_EQ(acoes.back().tipo, Tipo::Criador);
    EXPECT_STREQ(acoes.back().nome, "CriarTabelaEANFE");
    // the discount column before the trigger that writes it; the clearing days before the procedure
    auto posicao = [&](auto pred) {
        for (size_t i = 0; i < acoes.size(); ++i)
            if (pred(acoes[i]))
                return int(i);
        return -1;
    };
    EXPECT_LT(posicao([](const Acao& a) { return CampoAnual(a) == "VEITDESCONTORATEADO"; }),
              posicao([](const Acao& a) { return QString(a.nome) == "AtualizaTriggerRateioDESCONTOAVEC8501"; }));
    EXPECT_LT(posicao([](const Acao& a) { return CampoAnual(a) == "BCCOMPENSACAO"; }),
              posicao([](const Acao& a) { return QString(a.nome) == "CriaSPPrevisaoDataCompensacao"; }));
    // Requested columns with SENHA in their name must have exactly 200 characters. The type text
    // is compared whole, so adding a default clause to such a row would fail here too.
    for (const Acao& a : acoes)
        if (PedeColuna(a) && CampoAnual(a).contains("SENHA")) {
            EXPECT_EQ(TipoAnual(a), "VARCHAR(200)") << CampoAnual(a).toStdString();
        }
}

TEST(Passos2015e2016Lista, Passo2016De1A334)
{
    const auto& acoes = Acoes2016();
    int proximo = 1;
    for (const Acao& a : acoes) {
        ASSERT_EQ(a.numero, proximo) << "every number once, in order";
        // A row may stand for a range of numbers. With numero 5 and ate 9 the next row must be 10;
        // with ate 0 it stands for itself alone and the next must be 6. After the last row, 334,
        // the expected number is therefore 335.
        proximo = (a.ate ? a.ate : a.numero) + 1;
    }
    EXPECT_EQ(proximo, 335);
    const Contagem c = Contar(acoes);
    EXPECT_EQ(c.pedidos, 228);
    EXPECT_EQ(c.colunas.size(), 228u);
    EXPECT_EQ(c.tabelas.size(), 76u);
    EXPECT_EQ(c.criadoresTabela.size(), 28u);
    EXPECT_EQ(c.carimbos.size(), 38u);
    EXPECT_EQ(c.tamanhos, 5);
    EXPECT_EQ(c.geradores, 2) << "GEN_NFSELOTE and GEN_NFSERPS; the other three come from CriarGeneratorsLFConversao";
    int blocosPontuacao = 0, lf = 0;
    for (const Acao& a : acoes) {
        // The comparison adds 1 for a match and 0 otherwise, so each total is the number of rows
        // with that creator.
        blocosPontuacao += QString(a.nome) == "BlocoClientePontuacao";
        lf += QString(a.nome) == "CriarGeneratorsLFConversao";
        if (a.tipo == Tipo::Tamanho && QString(a.campo) == "CLWEBSENHA") {
            EXPECT_STREQ(a.tamanho, "200") << "room for the protected form";
        }
    }
    EXPECT_EQ(blocosPontuacao, 1);
    EXPECT_EQ(lf, 1);
    EXPECT_EQ(acoes.back().numero, 334);
    EXPECT_EQ(acoes.back().tipo, Tipo::Coluna);
    EXPECT_STREQ(acoes.back().tabela, "AATC01AS");
    EXPECT_EQ(CampoAnual(acoes.back()), "ASBLOQUEAREDICAO");
    // the ledger columns before the ledger triggers
    std::map<QString, int> primeiro;
    // emplace keeps the first entry for a key, so a creator that appears more than once is
    // represented by its earliest number.
    for (const Acao& a : acoes)
        primeiro.emplace(PedeColuna(a) ? QString(a.tabela) + "." + CampoAnual(a) : QString(a.nome), a.numero);
    EXPECT_LT(primeiro["ACRC50LC.CRLCUSUARIOREGISTRO"], primeiro["CriarTriggerTR_ACRC50LC_INC_EMISSAO"]);
}

TEST(Passos2015e2016Lista, RegistradosEntre2014E2017)
{
    // Only the steps of the Cadeia stage are collected, so steps registered for other stages
    // cannot break the "directly after" checks.
    std::vector<QString> cadeia;
    for (const auto& p : RegistroPassos::Instancia().Passos())
        if (p.etapa == Etapa::Cadeia)
            cadeia.push_back(p.nome);
    auto pos = [&](const char* n) { return std::find(cadeia.begin(), cadeia.end(), n) - cadeia.begin(); };
    EXPECT_EQ(pos("Atualizacao2015"), pos("Atualizacao2014") + 1);
    EXPECT_EQ(pos("Atualizacao2016"), pos("Atualizacao2015") + 1);
    EXPECT_EQ(pos("Atualizacao2017"), pos("Atualizacao2016") + 1);
    for (const char* n : {"Atualizacao2015", "Atualizacao2016"}) {
        const Passo* p = RegistroPassos::Instancia().Encontrar(n);
        // Encontrar gives a pointer, so the test stops here for an unknown name before the pointer
        // is used.
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->corpo) << n;
        // The step needs a pendente beside its body. The tests of unfinished blocks below depend
        // on leftover work being noticed even though the step's own sentinel is already there.
        EXPECT_TRUE(p->pendente) << n;
    }
}

// ---- databases




class Passos2015e2016 : public BancoEsquema {
protected:
    // Starts from the finished model and not from the bare base: tests either check that nothing
    // changes or undo one part by hand. Those that need an older database call CadeiaAte first.
    void SetUp() override { AbrirCopia(Modelo(Dialeto())); }
    void TearDown() override
    {
        if (registroGuardado) {
            RegistroPassos::Instancia().Restaurar(guardado);
            registroGuardado = false;
        }
        BancoEsquema::TearDown();
    }


    // The chain's steps before `ate`, as an unforced run gives them (a copy of the database they make).
    void CadeiaAte(const char* ate) { CadeiaAntesDe(ate); }

    // Registers a stand-in for another work's dated routine; the registry comes back whole after the test.
    void Substituir(const char* nome, CorpoPasso corpo)
    {
        if (!registroGuardado) {
            guardado = RegistroPassos::Instancia().Salvar();
            registroGuardado = true;
        }
        RegistroPassos::Instancia().DefinirDatado(nome, std::move(corpo));
    }

    // Catalogue data of one column: the type code, the length in characters, 0 where the type has
    // none, and the description.
    struct Real {
        int tipo = 0, caracteres = 0;
        QString descricao;
    };
    // Takes a snapshot of the user columns under keys such as "ACEC11BL.LECODIGO". The names are
    // trimmed so that they match keys built from the lists, and the cells are read in the order of
    // the select.
    std::map<QString, Real> Colunas()
    {
        std::map<QString, Real> m;
        for (const QStringList& l : Celulas(
                 "select trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name), f.rdb$field_type,"
                 " coalesce(f.rdb$character_length, 0), cast(coalesce(rf.rdb$description, '') as varchar(1000))"
                 " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                 " where coalesce(rf.rdb$system_flag, 0) = 0", ""))
            m[l[0]] = Real{l[1].toInt(), l[2].toInt(), l[3]};
        return m;
    }
    // Used as a difference against an earlier count, so that entries already in the log do not
    // matter.
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    QString TextoDosErros()
    {
        return Linhas("select EXCPROCEDIMENTO, cast(substring(EXCEXCECAO from 1 for 400) as varchar(400)) from ARQLOGEXCEPT", "\n");
    }
    // The constraint row names the index behind the key, and that index's segments, sorted by
    // position, are the key's columns. The result shows their order as well, such as "BLLOCAL,
    // BLCODIGOPRODUTO, BLDATA".
    QString Chave(const char* tabela, const char* nome)
    {
        return Linhas(QString("select trim(s.rdb$field_name) from rdb$relation_constraints rc join rdb$index_segments s"
                              " on s.rdb$index_name = rc.rdb$index_name where rc.rdb$relation_name = '%1'"
                              " and rc.rdb$constraint_name = '%2' order by s.rdb$field_position").arg(tabela, nome));
    }

    // After a run of a step on a database that had `antes`: every requested column is there with its type in
    // the dialect and the first request's description (without accents); what the run added to tables that
    // existed is exactly the requested columns that were missing (and the stamps' two).
    void ConfereListagem(const std::vector<Acao>& acoes, const std::map<QString, Real>& antes)
    {
        const auto depois = Colunas();
        std::set<QString> tabelasAntes;
        for (const auto& [chave, r] : antes)
            tabelasAntes.insert(chave.section('.', 0, 0));
        // emplace ignores later requests for the same column, so the first one sets the expected
        // type and description. The pointers lead into the caller's list, which must not change
        // while they are used.
        std::map<QString, const Acao*> primeiro;
        std::set<QString> carimbadas;
        for (const Acao& a : acoes) {
            if (PedeColuna(a))
                primeiro.emplace(QString(a.tabela) + "." + CampoAnual(a), &a);
            if (a.tipo == Tipo::Carimbos)
                carimbadas.insert(a.tabela);
        }
        std::set<QString> tabelasDepois;
        for (const auto& [chave, r] : depois)
            tabelasDepois.insert(chave.section('.', 0, 0));
        QStringList faltam, diferentes, fora;
        for (const auto& [chave, a] : primeiro) {
            auto it = depois.find(chave);
            if (it == depois.end()) {
                if (tabelasDepois.count(a->tabela))
                    faltam << chave;
                else    // a table a step still to be written brings: passed over with a trace
                    EXPECT_FALSE(rastro.filter(QString("Tabela %1 inexistente").arg(a->tabela)).isEmpty()) << chave.toStdString();
                continue;
            }
            // A column that was there before the run is not compared with the list, since the step
            // does not alter its type or description.
            if (antes.count(chave))
                continue;       // left as it was
            // Cuts the text at " DEFAULT ", so "VARCHAR(3) DEFAULT '0'" becomes "VARCHAR(3)".
            // Without this the pattern below, which is anchored at both ends, would not match.
            const QString tipo = TipoAnual(*a).section(" DEFAULT ", 0, 0);
            // A type that none of the branches knows leaves 0 here. No Firebird column has that
            // code, so the column is reported as different until the type gets a branch of its
            // own.
            int esperado = 0, caracteres = 0;
            static const QRegularExpression varchar("^VARCHAR\\((\\d+)\\)$");
            // "VARCHAR(200)" gives type 37 and 200 characters. For the other types caracteres
            // stays 0, which switches the length comparison off.
            if (const auto m = varchar.match(tipo); m.hasMatch()) {
                esperado = 37;
                caracteres = m.captured(1).toInt();
            } else if (tipo == "INTEGER") {
                esperado = 8;
            } else if (tipo == "SMALLINT") {
                esperado = 7;
            } else if (tipo == "DOVALOR") {
                esperado = 27;
            } else if (tipo == "DATE") {
                esperado = 35;      // TIMESTAMP in dialect 3, the old DATE (a timestamp) in dialect 1
            } else if (tipo == "BLOB SUB_TYPE 1") {
                esperado = 261;
            }
            const Real& r = it->second;
            // Just the columns added to tables that existed before are compared. In a table made
            // during the run, the creator may have defined the column itself, with its own length
            // and description.
            if (tabelasAntes.count(a->tabela) && (r.tipo != esperado || (caracteres && r.caracteres != caracteres)
                                                  || r.descricao != RemoveAcento(a->descricao)))
                diferentes << QString("%1 %2 -> %3/%4 '%5'").arg(chave, QString(a->definicao)).arg(r.tipo)
                                  .arg(r.caracteres).arg(r.descricao);
        }
        for (const auto& [chave, r] : depois) {
            const QString tabela = chave.section('.', 0, 0), campo = chave.section('.', 1);
            // Skips what was there before, what belongs to a newly created table and what the list
            // asks for; whatever remains was added to an old table without a request.
            if (antes.count(chave) || !tabelasAntes.count(tabela) || primeiro.count(chave))
                continue;
            // The two stamp columns are accepted just in tables that have a Carimbos row; in any
            // other old table they count as unexpected.
            if (carimbadas.count(tabela) && (campo == "UGINSERIDOREG" || campo == "UGMODIFICADOREG"))
                continue;
            fora << chave;
        }
        EXPECT_TRUE(faltam.isEmpty()) << faltam.join(" ").toStdString();
        EXPECT_TRUE(diferentes.isEmpty()) << diferentes.join("\n").toStdString();
        EXPECT_TRUE(fora.isEmpty()) << fora.join(" ").toStdString();
    }

    // Copy of the registry taken by Substituir, valid only while registroGuardado is true.
    RegistroPassos::Copia guardado;
    bool registroGuardado = false;
};

TEST_P(Passos2015e2016, BaseAntigaChegaAosLayoutsDe2015E2016)
{
    CadeiaAte("Atualizacao2015");
    const int erros = Erros();
    // Not const, because the snapshot is taken again before the 2016 step: the columns that 2015
    // added must then count as old ones.
    auto antes = Colunas();
    Atualizacao2015(e(), false);
    e().CommitRetaining();
    ConfereListagem(Acoes2015(), antes);
    const auto depois2015 = Colunas();
    ASSERT_TRUE(depois2015.count("ACEM1401.ACDATAREFERENCIA"));
    EXPECT_EQ(depois2015.at("ACEM1401.ACDATAREFERENCIA").tipo, 35);
    EXPECT_EQ(depois2015.at("ALFM20IT.FMITREFMELOCAL").descricao, RemoveAcento("Ref. Filial"));
    // If the column was there before the step, it must still have its old description; otherwise
    // it must have the text of the list, without accents.
    EXPECT_EQ(depois2015.at("AUGC80ECIC.ICDIASENTREGA").descricao,
              antes.count("AUGC80ECIC.ICDIASENTREGA") ? antes.at("AUGC80ECIC.ICDIASENTREGA").descricao
                                                      : RemoveAcento("Prazo de Entrega em dias para o intervalo de cep"));
    EXPECT_EQ(depois2015.at("ACEC11BL.LECODIGO").descricao, "Codigo do Local de Estoque") << "stored without accents";
    // the 2014 step makes the fiscal-guide table now; a base without it has its columns reported
    const bool tinhaPauta = std::any_of(antes.begin(), antes.end(), [](const auto& c) {
        return c.first.startsWith("ACEC11PF.");
    });
    EXPECT_TRUE(tinhaPauta);
    // The trace about the missing table must be absent exactly when the table was there, so the
    // two conditions are compared with each other.
    EXPECT_EQ(rastro.filter("Tabela ACEC11PF inexistente").isEmpty(), tinhaPauta);
    EXPECT_EQ(Chave("ACEC11BL", "PK_ACEC11BL"), "BLLOCAL, BLCODIGOPRODUTO, BLDATA, LECODIGO");
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'EANFE'"
                      " and rdb$field_name = 'NFEFILIAL'"), 1);

    Novo();
    antes = Colunas();
    Atualizacao2016(e(), false);
    e().CommitRetaining();
    ConfereListagem(Acoes2016(), antes);
    const auto depois2016 = Colunas();
    for (const char* c : {"ACRC50LC.CRLCDATAHORAREGISTRO", "ACRC50LC.CRLCUSUARIOREGISTRO", "ACRC50LC.CRLCOBSREGISTRO",
                          "AATC01AS.ASBLOQUEAREDICAO", "AUGC0301.CLDATANASCIMENTO"})
        EXPECT_TRUE(depois2016.count(c)) << c;
    // Looks for the marker text in the trigger source as well as for the name, so a trigger of the
    // same name but without the marker does not satisfy the check.
    EXPECT_EQ(Linhas("select trim(rdb$trigger_name) from rdb$triggers where rdb$trigger_name in"
                     " ('TR_ACRC50LC_INC_EMISSAO', 'TR_ACRC50LC_ALT_RECEBIMENTOS', 'TR_ACRC50LC_EXC_RECEBIMENTOS')"
                     " and rdb$trigger_source containing 'VERSAO_TR:' order by 1"),
              "TR_ACRC50LC_ALT_RECEBIMENTOS, TR_ACRC50LC_EXC_RECEBIMENTOS, TR_ACRC50LC_INC_EMISSAO");
    for (const char* g : {"GEN_NFSELOTE", "GEN_NFSERPS", "GEN_FMCODIGO", "GEN_FMNFCODIGO", "GEN_FMITCODIGO"})
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$generators where rdb$generator_name = '%1'").arg(g)), 1) << g;
    EXPECT_EQ(depois2016.at("AUGC0301.CLWEBSENHA").caracteres, 200);
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
    // the birth dates' fill reports as it does from the window (no customer to adjust here)
    EXPECT_EQ(avisos, QStringList{"Procedimento executado com sucesso.\r"}) << avisos.join("\n").toStdString();
}

TEST_P(Passos2015e2016, SegundaRodadaNaoMudaNada)
{
    // Gives the generator a value of its own, so that a run that created or reset it again would
    // be noticed at the end of the test.
    copia->Exec("set generator GEN_NFSELOTE to 5");
    const QStringList antes = Metadados();
    const int erros = Erros();
    rastro.clear();
    Atualizacao2015(e(), false);
    Atualizacao2016(e(), false);
    EXPECT_EQ(rastro.filter(QRegularExpression("^\\[Atualizacao201[56]\\] ")),
              (QStringList{"[Atualizacao2015] ***INICIO", "[Atualizacao2015] ***FIM", "[Atualizacao2016] ***INICIO",
                           "[Atualizacao2016] ***FIM"}));
    EXPECT_TRUE(rastro.filter("CriarCampoTabela").isEmpty());
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList{});

    Novo();
    rastro.clear();
    Atualizacao2015(e(), true);
    Atualizacao2016(e(), true);
    e().CommitRetaining();
    // Each start of CriarCampoTabela must be paired with the message that the column already
    // exists. Equal counts mean that the forced run asked for columns but added none.
    EXPECT_EQ(rastro.filter("[CriarCampoTabela] Campo já existente.").size(),
              rastro.filter("[CriarCampoTabela] ***INICIO").size());
    EXPECT_TRUE(rastro.filter("TfmAtualizacao.ClientePontuacao").isEmpty());
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList{});
    // gen_id with an increment of 0 reads the generator without moving it, so the check itself
    // does not change the value.
    EXPECT_EQ(Inteiro("select gen_id(GEN_NFSELOTE, 0) from rdb$database"), 5);
    EXPECT_EQ(e().VerificaTipoCampo("AUGC03VP", "CLCODIGO"), 37);
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
}

TEST_P(Passos2015e2016, RodadaInterrompidaTerminaNaProximaConexao)
{
    // the uninterrupted run, made once per build
    FeitoUmaVez("inteira2015e2016", [this] {
        CadeiaAte("Atualizacao2015");
        Atualizacao2015(e(), false);
        Atualizacao2016(e(), false);
        e().CommitRetaining();
    });
    const QStringList inteira = MetadadosDoModelo();

    // Two rounds, each from a database stopped before 2015. The first cuts the 2015 list; the
    // second completes 2015 and cuts the 2016 list. Both must end with the layout of the
    // uninterrupted run.
    for (const auto* lista : {&Acoes2015(), &Acoes2016()}) {
        SCOPED_TRACE(lista == &Acoes2015() ? "2015" : "2016");
        CadeiaAte("Atualizacao2015");
        if (lista == &Acoes2016()) {
            Atualizacao2015(e(), false);
            e().CommitRetaining();
        }
        // A type of its own, not derived from std::exception, so handlers for standard exceptions
        // inside the run cannot swallow the cut.
        struct Queda {};
        try {
            Aplicar(e(), *lista, [&](size_t i) {
                // Here the exact middle index is awaited. If the callback never received it,
                // Aplicar would return normally and the FAIL below would report that.
                if (i == lista->size() / 2)
                    throw Queda{};
            });
            FAIL() << "the run goes on after the cut";
        } catch (const Queda&) {
        }
        e().CommitRetaining();
        // Both steps run whichever list was cut. After a cut in 2016 the first call finds its step
        // complete, and after a cut in 2015 it finishes the step before 2016 starts.
        Atualizacao2015(Novo(), false);
        Atualizacao2016(e(), false);
        e().CommitRetaining();
        EXPECT_EQ(Diferenca(inteira, Metadados()), QStringList{});
    }
}

// Cut inside each guarded block: the block is taken up again by the next connection's run.
TEST_P(Passos2015e2016, CorteDentroDosBlocosRetomadoNaProximaConexao)
{
    SemCatalogoDeIndices("ACEC11BL");   // an older database: the location not held by the catalogue's index
    // The reference is taken before the damage below, so the repaired database can be compared
    // with it at the end.
    const QStringList inteira = Metadados();
    int preenchimentos = 0, nascimentos = 0;
    Substituir(FILL_MEDATA, [&](Esquema&, bool) { ++preenchimentos; });
    Substituir(FILL_NASCIMENTO, [&](Esquema&, bool) { ++nascimentos; });
    // the birth-date fill cut before its end, as the lots' date fill below
    copia->Exec("comment on column AUGC0301.CLDATANASCIMENTO is null");
    // the key rebuild cut after the column: the location is there, the key still the old one
    copia->Exec("alter table ACEC11BL drop constraint PK_ACEC11BL");
    copia->Exec("alter table ACEC11BL drop LECODIGO");
    copia->Exec("alter table ACEC11BL add LECODIGO varchar(3)");
    copia->Exec("alter table ACEC11BL add constraint PK_ACEC11BL primary key (BLLOCAL, BLCODIGOPRODUTO, BLDATA)");
    copia->Exec("comment on column ACEC11BL.LECODIGO is 'Codigo do Local de Estoque'");
    // the lots' date fill cut before its end: the column without the mark of a finished fill
    copia->Exec("comment on column AUGC50NS.MEDATA is null");
    // a run cut there never reached the chain's last step, whose sentinel is the chain's gate
    copia->Exec("alter table ACXM80MV drop MVTELEENTREGA");
    // the loyalty code cut after the integer column was dropped: the customers only in the work column
    copia->Exec("drop index IDX_AUGC03VP_CLCODIGO");
    copia->Exec("alter table AUGC03VP drop CLCODIGO");
    copia->Exec(QString("alter table AUGC03VP add %1 varchar(5)").arg(CAMPO_TRABALHO_PONTUACAO));
    copia->Exec(QString("insert into AUGC03VP (VPCODIGO, %1) values (1, '00012')").arg(CAMPO_TRABALHO_PONTUACAO));
    Novo();
    Atualizacao01122003(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(preenchimentos, 1);
    EXPECT_EQ(nascimentos, 1);
    // The code is back in CLCODIGO as text with its leading zeros, which shows that the value came
    // from the work column and was not lost with the dropped integer one.
    EXPECT_EQ(Linhas("select VPCODIGO, CLCODIGO from AUGC03VP"), "1 00012");
    EXPECT_EQ(Chave("ACEC11BL", "PK_ACEC11BL"), "BLLOCAL, BLCODIGOPRODUTO, BLDATA, LECODIGO");
    // the catalogue made CLCODIGO NOT NULL and indexed; the step's own column is neither, as in an old base
    QStringList diferenca = Diferenca(inteira, Metadados());
    // Drops the expected differences: lines about CLCODIGO and its index, and the added or removed
    // PRV lines of AUGC03VP. Whatever is left is a real difference in layout.
    diferenca.removeIf([](const QString& l) {
        return l.contains("AUGC03VP|CLCODIGO") || l.contains("IDX_AUGC03VP_CLCODIGO")
               || (l.contains("|AUGC03VP|") && l.startsWith("- PRV")) || (l.contains("|AUGC03VP|") && l.startsWith("+ PRV"));
    });
    EXPECT_EQ(diferenca, QStringList{});
    Novo();
    rastro.clear();
    Atualizacao01122003(e(), false);
    // The counters are not reset, so a value still at 1 means that this second run did not call
    // the fill again.
    EXPECT_EQ(preenchimentos, 1) << "a finished fill is not run again";
    EXPECT_EQ(nascimentos, 1);
    EXPECT_TRUE(rastro.filter("[CriarCampoTabela]").isEmpty()) << "nothing left to finish";
}

// ---- rows kept

TEST_P(Passos2015e2016, SaldosSemLocalGanham000EAChaveDeQuatroColunas)
{
    SemCatalogoDeIndices("ACEC11BL");   // an older database: the location not held by the catalogue's index
    // The key goes first, because Firebird refuses to drop a column that a primary key still uses.
    copia->Exec("alter table ACEC11BL drop constraint PK_ACEC11BL");
    copia->Exec("alter table ACEC11BL drop LECODIGO");
    copia->Exec("alter table ACEC11BL add constraint PK_ACEC11BL primary key (BLLOCAL, BLCODIGOPRODUTO, BLDATA)");
    // Three balances without a location, with a positive, a negative and a zero quantity, so the
    // check afterwards can see that the amounts are kept whatever their sign.
    copia->Exec("insert into ACEC11BL (BLLOCAL, BLCODIGOPRODUTO, BLDATA, BLQUANTIDADECONSIGNADA) values ('01', 'P1', '2015-01-31', 12.5)");
    copia->Exec("insert into ACEC11BL (BLLOCAL, BLCODIGOPRODUTO, BLDATA, BLQUANTIDADECONSIGNADA) values ('01', 'P2', '2015-01-31', -3)");
    copia->Exec("insert into ACEC11BL (BLLOCAL, BLCODIGOPRODUTO, BLDATA, BLQUANTIDADECONSIGNADA) values ('02', 'P1', '2015-01-31', 0)");
    Novo();
    Atualizacao2015(e(), false);     // the sentinel is there: only the pending block runs
    e().CommitRetaining();
    EXPECT_EQ(Linhas("select BLLOCAL, BLCODIGOPRODUTO, LECODIGO, BLQUANTIDADECONSIGNADA from ACEC11BL order by 1, 2"),
              "01 P1 000 12.50, 01 P2 000 -3.00, 02 P1 000 0.00");
    EXPECT_EQ(Chave("ACEC11BL", "PK_ACEC11BL"), "BLLOCAL, BLCODIGOPRODUTO, BLDATA, LECODIGO");
    // A null flag of 1 means NOT NULL. Firebird demands it of primary key columns, so the rows
    // need their "000" before the key can be built.
    EXPECT_EQ(Inteiro("select coalesce(rdb$null_flag, 0) from rdb$relation_fields where rdb$relation_name = 'ACEC11BL'"
                      " and rdb$field_name = 'LECODIGO'"), 1);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
}

TEST_P(Passos2015e2016, ChaveRecusadaFicaAAntigaAvisaETentaDeNovo)
{
    SemCatalogoDeIndices("ACEC11BL");   // an older database: the location not held by the catalogue's index
    copia->Exec("alter table ACEC11BL drop constraint PK_ACEC11BL");
    copia->Exec("alter table ACEC11BL drop LECODIGO");
    copia->Exec("alter table ACEC11BL add constraint PK_ACEC11BL primary key (BLLOCAL, BLCODIGOPRODUTO, BLDATA)");
    copia->Exec("insert into ACEC11BL (BLLOCAL, BLCODIGOPRODUTO, BLDATA) values ('01', 'P1', '2015-01-31')");
    // a table of the test whose foreign key holds the old key in place
    copia->Exec(QString("create table TSTREFBL (BLLOCAL varchar(2) not null, BLCODIGOPRODUTO varchar(11) not null,"
                        " BLDATA %1 not null, foreign key (BLLOCAL, BLCODIGOPRODUTO, BLDATA) references ACEC11BL)")
                    .arg(Dialeto() == 3 ? "timestamp" : "date"));
    // the connection that brings the chain's last step meets the refusal
    copia->Exec("alter table ACXM80MV drop MVTELEENTREGA");
    // Counts the sentinel column of the chain's last step: 0 while the chain is open, 1 once it is
    // closed.
    auto portaoDaCadeia = [&] {
        return Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACXM80MV'"
                       " and rdb$field_name = 'MVTELEENTREGA'");
    };
    Novo();
    QStringList web;
    // Joins the three arguments with "|", so one string comparison below covers the origin, the
    // message and the number.
    e().Ctx().LogWeb = [&](const QString& o, const QString& m, int c) { web << QString("%1|%2|%3").arg(o, m).arg(c); };
    Atualizacao01122003(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(Chave("ACEC11BL", "PK_ACEC11BL"), "BLLOCAL, BLCODIGOPRODUTO, BLDATA");
    EXPECT_EQ(portaoDaCadeia(), 0) << "the chain's gate waits for the block";
    // Asserted before first() is called, which must not be used on an empty list.
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos.first(), "Não foi possível atualizar Chave Primária da Tabela ACEC11BL\nFavor executar comandos:\n"
                              "ALTER TABLE ACEC11BL DROP CONSTRAINT PK_ACEC11BL\n"
                              "ALTER TABLE ACEC11BL ADD CONSTRAINT PK_ACEC11BL PRIMARY KEY (BLLOCAL, BLCODIGOPRODUTO, BLDATA, LECODIGO)");
    EXPECT_EQ(web, QStringList{"Atualizacao|Erro PK ACEC11BL|0"});
    // The location was filled although the key was refused, so the next run has just the key left
    // to rebuild.
    EXPECT_EQ(Linhas("select BLLOCAL, BLCODIGOPRODUTO, LECODIGO from ACEC11BL"), "01 P1 000");

    // the cause gone, the next connection's run rebuilds the key
    copia->Exec("drop table TSTREFBL");
    Novo();
    avisos.clear();
    Atualizacao01122003(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(Chave("ACEC11BL", "PK_ACEC11BL"), "BLLOCAL, BLCODIGOPRODUTO, BLDATA, LECODIGO") << TextoDosErros().toStdString();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join("\n").toStdString();
    EXPECT_EQ(portaoDaCadeia(), 1);
    // then the connection of an up-to-date database asks the two gates only
    Atualizacao01122003(Novo(), false);
    EXPECT_EQ(e().ConsultasCatalogo(), 2);
}

// The maker's own installation (its tax number, or a database on one of its servers) is not reported to the
// web; both are settings with no default.
TEST_P(Passos2015e2016, ChaveRecusadaNaInstalacaoDoFabricanteNaoVaiParaAWeb)
{
    SemCatalogoDeIndices("ACEC11BL");   // an older database: the location not held by the catalogue's index
    // Static, so the folder outlives this test and both dialect runs share it; the settings still
    // point to it after the test body ends.
    static QTemporaryDir configuracoes;
    os::SetSettingsFolder(configuracoes.path());
    copia->Exec("alter table ACEC11BL drop constraint PK_ACEC11BL");
    copia->Exec("alter table ACEC11BL drop LECODIGO");
    copia->Exec("alter table ACEC11BL add constraint PK_ACEC11BL primary key (BLLOCAL, BLCODIGOPRODUTO, BLDATA)");
    // a table of the test whose foreign key holds the old key in place
    copia->Exec(QString("create table TSTREFBL (BLLOCAL varchar(2) not null, BLCODIGOPRODUTO varchar(11) not null,"
                        " BLDATA %1 not null, foreign key (BLLOCAL, BLCODIGOPRODUTO, BLDATA) references ACEC11BL)")
                    .arg(Dialeto() == 3 ? "timestamp" : "date"));
    // Stored as bare digits, while the setting in the second case has the usual punctuation. The
    // two must still be taken as the same number.
    copia->Exec("update EA set CICCGC = '12345678000190'");
    struct Caso { const char* chave; QString valor; bool daWeb; };
    // An empty number matches nothing, so the refusal is reported. The same tax number suppresses
    // the report, and so does a server list, separated by semicolons, whose second entry is the
    // folder of the test database.
    const Caso casos[] = {
        {schema::anual::CONFIG_CNPJ_FABRICANTE, "", true},
        {schema::anual::CONFIG_CNPJ_FABRICANTE, "12.345.678/0001-90", false},
        {schema::anual::CONFIG_SERVIDORES_FABRICANTE, "servidor-a;" + QFileInfo(banco().DatabaseName).path(), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        os::WriteSetting(c.chave, c.valor);
        Novo();
        QStringList web;
        // web belongs to this pass of the loop and is captured by reference, so the hook is set
        // again for each case, after the new connection is made.
        e().Ctx().LogWeb = [&](const QString& o, const QString& m, int) { web << o + "|" + m; };
        avisos.clear();
        // Called directly, without the step around it. The foreign key makes it fail each time, so
        // all the cases start from the same refused key.
        BlocoChaveLocalEstoque(e());
        EXPECT_EQ(avisos.size(), 1) << "the notice in any case";
        EXPECT_EQ(web.size(), c.daWeb ? 1 : 0);
        // Removes the setting, so that it cannot influence the next case.
        os::DeleteSetting(c.chave);
    }
}

TEST_P(Passos2015e2016, FalhaDoPreenchimentoDasDatasNaoParaOPasso)
{
    Substituir(FILL_MEDATA, [](Esquema&, bool) { throw db::EDatabaseError("falha simulada do preenchimento"); });
    copia->Exec("comment on column AUGC50NS.MEDATA is null");
    Novo();
    const int erros = Erros();
    Atualizacao2015(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(Inteiro("select count(*) from ARQLOGEXCEPT where EXCEXCECAO containing 'falha simulada'"), 1);
    // Exactly one new entry: the failure is logged once and causes no further errors in the rest
    // of the step.
    EXPECT_EQ(Erros(), erros + 1);
    EXPECT_TRUE(BlocoDataDocumentoNSPendente(Novo())) << "the fill is tried again";
    // EANFE is made by the last row of the 2015 list, so a trace of it shows that the run got past
    // the failed fill to the end.
    EXPECT_GT(rastro.filter("CriarTabelaEANFE").size() + rastro.filter("EANFE").size(), 0) << "the step went on";
}

TEST_P(Passos2015e2016, PontuacaoGuardaOClienteDeCadaLinha)
{
    // AUGC03VP.CLCODIGO as the older INTEGER column with its index
    copia->Exec("drop index IDX_AUGC03VP_CLCODIGO");
    copia->Exec("alter table AUGC03VP drop CLCODIGO");
    copia->Exec("alter table AUGC03VP add CLCODIGO integer");
    copia->Exec("create index IDX_AUGC03VP_CLCODIGO on AUGC03VP (CLCODIGO)");
    copia->Exec("insert into AUGC0301 (CODIGO_CLIENTE) values ('00012')");
    copia->Exec("insert into AUGC0301 (CODIGO_CLIENTE) values ('00345')");
    copia->Exec("insert into AUGC03VP (VPCODIGO, CLCODIGO, VPPONTOSCREDITO) values (1, 12, 10)");
    copia->Exec("insert into AUGC03VP (VPCODIGO, CLCODIGO, VPPONTOSCREDITO) values (2, 345, 20)");
    // No customer has this code. The codes 12 and 345 can be widened to the five characters of an
    // existing customer, but 77 has no counterpart and must stay "77" and be named in the notice.
    copia->Exec("insert into AUGC03VP (VPCODIGO, CLCODIGO, VPPONTOSCREDITO) values (3, 77, 30)");
    // The same customer as in the first row, so the conversion is also tried with a code that
    // occurs twice.
    copia->Exec("insert into AUGC03VP (VPCODIGO, CLCODIGO, VPPONTOSCREDITO) values (4, 12, 40)");
    Novo();
    Atualizacao2016(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(Linhas("select VPCODIGO, CLCODIGO, VPPONTOSCREDITO from AUGC03VP order by 1"),
              "1 00012 10.00, 2 00345 20.00, 3 77 30.00, 4 00012 40.00");
    EXPECT_EQ(Novo().VerificaTipoCampo("AUGC03VP", "CLCODIGO"), 37);
    // The index on the old integer column is gone with it; the step does not build a new one on
    // the text column.
    EXPECT_EQ(Inteiro("select count(*) from rdb$indices where rdb$index_name = 'IDX_AUGC03VP_CLCODIGO'"), 0);
    EXPECT_EQ(Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = 'AUGC03VP'"
                              " and rdb$field_name = '%1'").arg(CAMPO_TRABALHO_PONTUACAO)), 0);
    EXPECT_EQ(Valor("select rdb$description from rdb$relation_fields where rdb$relation_name = 'AUGC03VP'"
                    " and rdb$field_name = 'CLCODIGO'"), RemoveAcento("FK AUGC0301 - Cliente beneficiado pelo sistema de pontuacao"));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().contains("77")) << avisos.first().toStdString();
}

TEST_P(Passos2015e2016, GeradorDosLivrosFiscaisAcimaDoMaiorCodigo)
{
    copia->Exec("drop generator GEN_FMCODIGO");
    // The highest code is inserted in the middle, so a generator based on the last row instead of
    // the maximum would be caught.
    for (int codigo : {3, 57, 12})
        copia->Exec(QString("insert into ALFM2001 (CODIGO) values (%1)").arg(codigo));
    Novo();
    CriarGeneratorsLFConversao(e());
    e().CommitRetaining();
    // The highest code is 57 and the generator is left at 58, so the next value handed out, read
    // on the following line with an increment of 1, is 59.
    EXPECT_EQ(Inteiro("select gen_id(GEN_FMCODIGO, 0) from rdb$database"), 58);
    EXPECT_EQ(Inteiro("select gen_id(GEN_FMCODIGO, 1) from rdb$database"), 59);
}

// ---- a common user

TEST_P(Passos2015e2016, UsuarioComumNaoRecebeAvisoNemErro)
{
    const int erros = Erros();
    auto joao = copia->NewConnection();
    joao->Params = {"user_name=JOAO", "lc_ctype=ISO8859_1"};
    joao->Open();
    QStringList avisosJoao;
    Contexto c;
    c.Database1 = joao.get();
    c.iDialetoDB = Dialeto();
    c.IbUserName = "JOAO";
    // JOAO's notices go to a list of their own; the fixture's avisos belongs to the other
    // connection and would not show them.
    c.MostraAviso = [&](const QString& t) { avisosJoao << t; };
    {
        Esquema ej(c);
        AtualizarNaConexao(ej);
    }
    joao->Close();
    EXPECT_TRUE(avisosJoao.isEmpty()) << avisosJoao.join("\n").toStdString();
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

// A database still without the 2016 sentinel: a common user with the rights to alter tables (granted here)
// completes the step; the SYSTEMUSER action does nothing for them.
TEST_P(Passos2015e2016, UsuarioComumCompletaOPasso2016)
{
    // Without the sentinel column, the step counts as not done and runs again for this user.
    copia->Exec("alter table AATC01AS drop ASBLOQUEAREDICAO");
    copia->Exec("alter table ACXM80MV drop MVTELEENTREGA");     // nor the later step that closes the chain
    for (const char* g : {"grant alter any table to JOAO", "grant create table to JOAO", "grant create sequence to JOAO",
                          "grant create procedure to JOAO", "grant alter any procedure to JOAO"})
        copia->Exec(g);
    const int erros = Erros();
    auto joao = copia->NewConnection();
    joao->Params = {"user_name=JOAO", "lc_ctype=ISO8859_1"};
    joao->Open();
    QStringList avisosJoao, rastroJoao;
    Contexto c;
    c.Database1 = joao.get();
    c.iDialetoDB = Dialeto();
    c.IbUserName = "JOAO";
    c.MostraAviso = [&](const QString& t) { avisosJoao << t; };
    c.Log = [&](const QString& tag, const QString& t) { rastroJoao << tag + " " + t; };
    {
        Esquema ej(c);
        AtualizarNaConexao(ej);
        // The new column is checked through another connection, which sees it only once this
        // transaction is committed.
        ej.CommitRetaining();
    }
    joao->Close();
    EXPECT_TRUE(avisosJoao.isEmpty()) << avisosJoao.join("\n").toStdString();
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AATC01AS'"
                      " and rdb$field_name = 'ASBLOQUEAREDICAO'"), 1);
    // The trace shows that the action was reached and passed over for this user, not left out of
    // the run.
    EXPECT_FALSE(rastroJoao.filter("CriarUsuarioSystemUser").isEmpty());
    EXPECT_EQ(Erros(), erros) << TextoDosErros().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Passos2015e2016, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

// ---- a new database

class Passos2015e2016NovoBanco : public ::testing::TestWithParam<int> {};

TEST_P(Passos2015e2016NovoBanco, PrimeiraConexaoSemErroEComOsDoisLayouts)
{
    const auto modelo = test::ModeloNovoBanco(GetParam());
    auto banco = test::TestDatabase::CopyOf(modelo.arquivo, GetParam());
    // On failure the message lists the logged errors, one to a line, since ascii_char(10) is the
    // line feed that separates them.
    EXPECT_EQ(banco->Scalar("select count(*) from ARQLOGEXCEPT").toInt(), 0)
        << banco->Scalar("select list(EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 300) as"
                         " varchar(300)), ascii_char(10)) from ARQLOGEXCEPT").toString().toStdString();
    // Goes through both lists and collects the requested columns that are missing, so one failure
    // names all of them for that list.
    for (const auto* lista : {&Acoes2015(), &Acoes2016()}) {
        QStringList faltam;
        for (const Acao& a : *lista)
            if (PedeColuna(a)
                && banco->Scalar(QString("select count(*) from rdb$relations where rdb$relation_name = '%1'").arg(a.tabela))
                           .toInt() == 1     // a table a step still to be written brings is passed over
                && banco->Scalar(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1'"
                                         " and rdb$field_name = '%2'").arg(a.tabela, CampoAnual(a))).toInt() != 1)
                faltam << QString(a.tabela) + "." + CampoAnual(a);
        EXPECT_TRUE(faltam.isEmpty()) << faltam.join(" ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Passos2015e2016NovoBanco, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste::passos2015e2016
