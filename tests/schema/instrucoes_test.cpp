// Every statement the module can send, prepared (never run) on a new database of each dialect, on the session's
// one attachment: the select and the posting statements of every dataset of the data module and its parts, the
// search and count of every kind of the generic search, the statements each registered loader opens, and the
// statements the windows and routines build from their default options (RegistrarInstrucoes). Each refusal is
// listed with its text; so is a field a dataset declares that its statement does not return, and an index of the
// catalogue whose columns the database lacks.
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ScriptedInteraction.h"
#include "schema/upgrade/Indices.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaGeralTipos.h"
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <exception>
#include <memory>

namespace {

class TodasInstrucoes : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.filePath("novo.fdb");
        ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(GetParam()).arquivo, arquivo));
        tela = std::make_unique<ui::ScriptedInteraction>();
        dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
        ASSERT_TRUE(dm->Database1.Connected());
        preparo = std::make_unique<db::Transaction>(&dm->Database1);
    }
    void TearDown() override
    {
        if (preparo && preparo->InTransaction())
            preparo->Rollback();
        preparo.reset();
        dm.reset();
        RegistrarLogin({});
        SetFuncaoEncerramento(nullptr);
        tela.reset();
    }

    // Prepares a text once (the same text from two origins is one statement); a refusal is listed with its origin.
    void Prepara(const QString& origem, const QString& sql, const db::DataSet* declarado = nullptr)
    {
        const QString texto = sql.trimmed();
        if (texto.isEmpty() || (!declarado && vistos.contains(texto)))
            return;
        vistos.insert(texto);
        ++preparadas;
        db::Query q(&dm->Database1, preparo.get());
        q.SetSQLText(texto);
        try {
            const QStringList colunas = q.ColumnNames();
            if (!declarado)
                return;
            QSet<QString> devolvidas;
            for (const QString& c : colunas)
                devolvidas.insert(c.toUpper());
            for (int i = 0; i < declarado->FieldCount(); ++i) {
                const db::Field& f = declarado->Fields(i);
                if (f.Kind == db::FieldKind::fkData && !devolvidas.contains(f.FieldName.toUpper()))
                    recusas << origem + ": Field '" + f.FieldName + "' not found\n" + texto;
            }
        } catch (const db::EDatabaseError& e) {
            recusas << origem + ": " + e.Message() + "\n" + texto;
        }
    }

    void Datasets()
    {
        for (db::Query* q : db::Query::Instances()) {
            if (q->GetDatabase() != &dm->Database1)
                continue;
            const QString nome = q->Name.isEmpty() ? QString("(sem nome)") : q->Name;
            if (!q->SQLText().trimmed().isEmpty())
                ++datasets;
            Prepara(nome, q->SQLText(), q);
            if (const db::UpdateSQL* u = q->UpdateObject) {
                Prepara(nome + " (insert)", u->InsertSQL.join('\n'));
                Prepara(nome + " (modify)", u->ModifySQL.join('\n'));
                Prepara(nome + " (delete)", u->DeleteSQL.join('\n'));
                Prepara(nome + " (refresh)", u->RefreshSQL.join('\n'));
            }
        }
    }

    void TiposDePesquisa()
    {
        for (const TTipoPesquisaDef& def : TiposPesquisa()) {
            if (!def.tabela)
                continue;
            // a kind over a sibling package's own table (payroll, ...): the package makes the table, and the
            // search with it
            const QString tabela = QString::fromUtf8(def.tabela).trimmed().section(' ', 0, 0).toUpper();
            if (!tabelas.contains(tabela)) {
                semTabela << def.nome;
                continue;
            }
            sSQLFinal.clear();   // as each window's close does
            try {
                TfmPesquisaGeral f;
                if (!f.PreencherArraysPesquisa(def.valor, true))
                    continue;
                const TSQLPesquisa sql = MontaSQLPesquisa(f.Estado());
                ++tipos;
                Prepara(def.nome, sql.Texto());
                Prepara(QString(def.nome) + " (contagem)", sql.TextoContagem());
            } catch (const db::EAbort&) {
                // a kind its window refuses on this installation ("Query Inválida!") sends nothing
            } catch (const std::exception& e) {
                recusas << QString(def.nome) + ": " + e.what();
            }
        }
    }

    // A loader opens its datasets on a code no row has: its statements then stand in the datasets' walk.
    void Carregadores()
    {
        for (const QString& tabela : dm->TabelasComCarregador())
            try {
                dm->Carregador(tabela)(QString());
            } catch (const db::EAbort&) {
            } catch (const std::exception& e) {
                recusas << "carregador de " + tabela + ": " + e.what();
            }
    }

    void Registradas()
    {
        for (const auto& [origem, montar] : InstrucoesRegistradas())
            try {
                for (const QString& sql : montar())
                    Prepara(origem, sql);
            } catch (const std::exception& e) {
                recusas << origem + ": " + e.what();
            }
    }

    void LeTabelas()
    {
        db::Query q(&dm->Database1, preparo.get());
        q.SetSQLText("select trim(rdb$relation_name) from rdb$relations");
        for (q.Open(); !q.Eof(); q.Next())
            tabelas.insert(q.Fields(0).AsString().toUpper());
        q.Close();
    }

    // The index catalogue is made on request: each index's columns (or expression) must be there for it, as a
    // select of them proves.
    void Indices()
    {
        for (const schema::IndiceCatalogo& i : schema::CatalogoIndices())
            Prepara(QString("índice %1").arg(i.nome),
                    QString("select %1 from %2").arg(QString(i.colunas), QString(i.tabela)));
    }

    QTemporaryDir pasta;
    QString arquivo;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    std::unique_ptr<db::Transaction> preparo;
    QSet<QString> vistos, tabelas;
    QStringList recusas, semTabela;
    int preparadas = 0, datasets = 0, tipos = 0;
};

TEST_P(TodasInstrucoes, PreparamNoBancoNovo)
{
    LeTabelas();
    Carregadores();
    Datasets();
    TiposDePesquisa();
    Registradas();
    Indices();
    // what the walk reached: the datasets of the data module and its parts, the kinds, the loaders
    EXPECT_GT(datasets, 100);
    EXPECT_GT(tipos, 100);
    EXPECT_FALSE(dm->TabelasComCarregador().isEmpty());
    EXPECT_FALSE(InstrucoesRegistradas().empty());
    EXPECT_TRUE(recusas.isEmpty()) << recusas.size() << " recusadas de " << preparadas << ":\n"
                                   << recusas.join("\n\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialetos, TodasInstrucoes, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace
