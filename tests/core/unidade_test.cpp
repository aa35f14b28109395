// One unit of work on the main transaction: nesting by savepoints, one commit at the outermost level, the
// routines that commit on their own committing nothing inside a unit, and what must follow the commit.
// Rows are read on a connection of the test's own, so a row counts only once it is committed.
#include "BancoModelo.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Unidade : public BancoModelo {
protected:
    void SetUp() override
    {
        BancoModelo::SetUp();
        Executa("insert into ACXC9301 (CONTA, DATA, VALOR) values ('1.01', '2026-04-01 00:00:00', 10)");
        Executa("insert into ACXC9301 (CONTA, DATA, VALOR) values ('2.01', '2026-04-01 00:00:00', 20)");
    }
    // Through the data module's main transaction, as the rules write.
    void Insere(const QString& conta, double valor)
    {
        ASSERT_TRUE(dm->ExecutaSQL("insert into ACXC9301 (CONTA, DATA, VALOR) values ('" + conta +
                                   "', '2026-04-02 00:00:00', " + QString::number(valor) + ")"));
    }
    // The committed accounts and values, in order ("1.01=10 2.01=20").
    QString Contas()
    {
        return Valor("select list(CONTA || '=' || cast(VALOR as integer), ' ') from "
                     "(select CONTA, VALOR from ACXC9301 order by CONTA)")
            .toString();
    }
    int LinhasArqLog() { return Valor("select count(*) from ARQLOG").toInt(); }
};

struct Falha : std::runtime_error {
    Falha() : std::runtime_error("falha de teste") {}
};

// ---------------------------------------------------------------- nesting
struct CasoAninhado {
    const char* nome;
    bool internaFalha;      // the inner unit raises after its row
    bool externaAbsorve;    // the outer unit catches the inner failure and goes on
    bool externaFalha;      // the outer unit raises at its end
    const char* esperado;   // committed rows afterwards
    const char* internoPonto;
};

class UnidadeAninhada : public Unidade, public ::testing::WithParamInterface<CasoAninhado> {};

TEST_P(UnidadeAninhada, AInternaVoltaAoSeuPontoEAExternaDecide)
{
    const CasoAninhado& c = GetParam();
    bool falhou = false;
    try {
        dm->UmaUnidade("SP_EXTERNA", [&] {
            Insere("3.01", 30);
            auto interna = [&] {
                dm->UmaUnidade(c.internoPonto, [&] {
                    Insere("4.01", 40);
                    ASSERT_TRUE(dm->ExecutaSQL("update ACXC9301 set VALOR = 11 where CONTA = '1.01'"));
                    if (c.internaFalha)
                        throw Falha();
                });
            };
            if (c.externaAbsorve) {
                EXPECT_THROW(interna(), Falha);
            } else {
                interna();
            }
            EXPECT_TRUE(dm->EmUnidade());
            // an inner unit never commits: nothing is seen before the outer one ends
            EXPECT_EQ(Contas(), "1.01=10 2.01=20");
            Insere("5.01", 50);
            if (c.externaFalha)
                throw Falha();
        });
    } catch (const Falha&) {
        falhou = true;
    }
    EXPECT_EQ(falhou, c.externaFalha || (c.internaFalha && !c.externaAbsorve));
    EXPECT_FALSE(dm->EmUnidade());
    EXPECT_EQ(Contas(), c.esperado);
    // the transaction goes on: a later unit commits its rows alone
    dm->UmaUnidade("SP_SEGUINTE", [&] { Insere("9.01", 90); });
    EXPECT_EQ(Contas(), QString(c.esperado) + " 9.01=90");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, UnidadeAninhada,
    ::testing::Values(
        CasoAninhado{"interna_falha_externa_segue", true, true, false, "1.01=10 2.01=20 3.01=30 5.01=50", "SP_INTERNA"},
        CasoAninhado{"interna_falha_externa_falha", true, true, true, "1.01=10 2.01=20", "SP_INTERNA"},
        CasoAninhado{"interna_falha_sem_tratamento", true, false, false, "1.01=10 2.01=20", "SP_INTERNA"},
        CasoAninhado{"interna_confirma_externa_falha", false, false, true, "1.01=10 2.01=20", "SP_INTERNA"},
        CasoAninhado{"as_duas_confirmam", false, false, false, "1.01=11 2.01=20 3.01=30 4.01=40 5.01=50",
                     "SP_INTERNA"},
        // the same name at two levels: the inner savepoint never replaces the outer one
        CasoAninhado{"mesmo_nome_interna_falha", true, true, false, "1.01=10 2.01=20 3.01=30 5.01=50",
                     "SP_EXTERNA"}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- the routines that commit on their own
struct CasoComitando {
    const char* nome;
    std::function<bool(TdmGlobal&)> chamar;   // changes account 1.01 to 77 (or deletes it)
    const char* depois;                       // committed rows after the unit
};

class RotinaComitando : public Unidade, public ::testing::WithParamInterface<CasoComitando> {};

TEST_P(RotinaComitando, NadaConfirmaDentroDaUnidadeETudoVoltaComEla)
{
    const CasoComitando& c = GetParam();
    for (bool unidadeFalha : {true, false}) {
        SCOPED_TRACE(unidadeFalha ? "a unidade falha" : "a unidade confirma");
        try {
            dm->UmaUnidade("SP_COMITANDO", [&] {
                // the unit holds the row first: on a second transaction the routine would meet its lock
                ASSERT_TRUE(dm->ExecutaSQL("update ACXC9301 set VALOR = 12 where CONTA = '1.01'"));
                EXPECT_TRUE(c.chamar(*dm));
                dm->ConfirmaRetendo();
                EXPECT_EQ(Contas(), "1.01=10 2.01=20");
                if (unidadeFalha)
                    throw Falha();
            });
        } catch (const Falha&) {
        }
        EXPECT_EQ(Contas(), unidadeFalha ? "1.01=10 2.01=20" : c.depois);
    }
    EXPECT_EQ(Erros(), 0) << UltimoErro().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RotinaComitando,
    ::testing::Values(
        CasoComitando{"UpdateCampoCommit",
                      [](TdmGlobal& dm) { return dm.UpdateCampoCommit("ACXC9301", "VALOR", "77", "where CONTA = '1.01'"); },
                      "1.01=77 2.01=20"},
        CasoComitando{"UpdateCampoValorCommit",
                      [](TdmGlobal& dm) { return dm.UpdateCampoValorCommit("ACXC9301", "VALOR", 77, "where CONTA = '1.01'"); },
                      "1.01=77 2.01=20"},
        CasoComitando{"UpdateCampoVariavelCommit",
                      [](TdmGlobal& dm) {
                          return dm.UpdateCampoVariavelCommit("ACXC9301", "VALOR", 77.0, "where CONTA = '1.01'");
                      },
                      "1.01=77 2.01=20"},
        CasoComitando{"DeletaRegistrosCommit",
                      [](TdmGlobal& dm) { return dm.DeletaRegistrosCommit("ACXC9301", "where CONTA = '1.01'"); },
                      "2.01=20"},
        CasoComitando{"ExecutaSQLComita",
                      [](TdmGlobal& dm) {
                          return dm.ExecutaSQLComita("update ACXC9301 set VALOR = 77 where CONTA = '1.01'");
                      },
                      "1.01=77 2.01=20"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Outside a unit the same routines commit at once, and the commit helper commits the main transaction.
TEST_F(Unidade, ForaDaUnidadeARotinaEOAjudanteConfirmamNaHora)
{
    ASSERT_TRUE(dm->UpdateCampoCommit("ACXC9301", "VALOR", "77", "where CONTA = '1.01'"));
    EXPECT_EQ(Contas(), "1.01=77 2.01=20");
    Insere("3.01", 30);
    EXPECT_EQ(Contas(), "1.01=77 2.01=20");
    dm->ConfirmaRetendo();
    EXPECT_EQ(Contas(), "1.01=77 2.01=20 3.01=30");
    EXPECT_FALSE(dm->EmUnidade());
}

// A failing statement inside a unit is reported and undone alone, its error row is kept, and the unit goes on.
TEST_F(Unidade, OErroDeUmaRotinaFicaRegistradoEAUnidadeSegue)
{
    dm->UmaUnidade("SP_ERRO", [&] {
        Insere("3.01", 30);
        EXPECT_FALSE(dm->UpdateCampoCommit("ACXC9301", "COLUNA_QUE_NAO_EXISTE", "1", "where CONTA = '1.01'"));
        EXPECT_EQ(Erros(), 1);
        Insere("4.01", 40);
    });
    EXPECT_EQ(Contas(), "1.01=10 2.01=20 3.01=30 4.01=40");
    EXPECT_EQ(UltimoErro(), "UpdateCampoCommit");
}

// The toolbox's lookups read inside a unit what the unit wrote, and outside it what is committed.
TEST_F(Unidade, AsConsultasDaUnidadeVeemOQueElaGravou)
{
    dm->UmaUnidade("SP_CONSULTA", [&] {
        Insere("3.01", 30);
        EXPECT_DOUBLE_EQ(dm->CarregaNumero("VALOR", "ACXC9301", "where CONTA = '3.01'"), 30);
        EXPECT_EQ(dm->ContadorDados("CONTA", "ACXC9301", "3.01"), 1);
    });
    EXPECT_DOUBLE_EQ(dm->CarregaNumero("VALOR", "ACXC9301", "where CONTA = '3.01'"), 30);
}

// ---------------------------------------------------------------- a failure of the outermost unit
TEST_F(Unidade, AFalhaDaExternaDeixaTudoComoEstavaENaoRodaNadaDoQueSeguiria)
{
    const int logAntes = LinhasArqLog();
    QStringList rodou;
    try {
        dm->UmaUnidade("SP_TUDO", [&] {
            Insere("3.01", 30);
            ASSERT_TRUE(dm->ExecutaSQL("update ACXC9301 set VALOR = 21 where CONTA = '2.01'"));
            ASSERT_TRUE(dm->DeletaRegistrosCommit("ACXC9301", "where CONTA = '1.01'"));
            dm->GravaLog("SYSDBA", "Excluiu conta", "1.01", "ACXC9301", QDate(2026, 4, 2), QTime(9, 0));
            dm->AposConfirmar([&] { rodou << "externa"; });
            dm->UmaUnidade("SP_INTERNA", [&] {
                Insere("4.01", 40);
                dm->AposConfirmar([&] { rodou << "interna"; });
            });
            throw db::EAbort();
        });
        ADD_FAILURE() << "the unit's failure did not reach the caller";
    } catch (const db::EAbort&) {
    }
    EXPECT_EQ(Contas(), "1.01=10 2.01=20");
    EXPECT_EQ(LinhasArqLog(), logAntes);
    EXPECT_TRUE(rodou.isEmpty()) << rodou.join(",").toStdString();
    // dropped, not kept for the next unit
    dm->UmaUnidade("SP_DEPOIS", [&] { Insere("5.01", 50); });
    EXPECT_TRUE(rodou.isEmpty()) << rodou.join(",").toStdString();
    EXPECT_EQ(Contas(), "1.01=10 2.01=20 5.01=50");
}

// The audit row of a unit that commits is committed with it, and the row leaves no transaction of its own open
// (an idle write transaction would hold back the garbage collection of the whole database).
TEST_F(Unidade, OLogDaUnidadeConfirmadaFicaComEla)
{
    const int logAntes = LinhasArqLog();
    dm->UmaUnidade("SP_LOG", [&] {
        dm->GravaLog("SYSDBA", "Excluiu conta", "1.01", "ACXC9301", QDate(2026, 4, 2), QTime(9, 0));
        EXPECT_EQ(LinhasArqLog(), logAntes);
    });
    EXPECT_EQ(LinhasArqLog(), logAntes + 1);
    EXPECT_FALSE(dm->Trans_up.InTransaction());
}

// The deleted key the integration replays is written on the unit's transaction: it commits nothing of the
// unit before its end and goes with it when the unit fails.
TEST_F(Unidade, AChaveExcluidaPertenceAUnidade)
{
    Executa("update EA set UGUTILIZAINTEGRA = 'S'");
    ReabreEmpresa();
    const int logAntes = LinhasArqLog();
    for (bool unidadeFalha : {true, false}) {
        SCOPED_TRACE(unidadeFalha ? "a unidade falha" : "a unidade confirma");
        try {
            dm->UmaUnidade("SP_EXCLUSAO", [&] {
                ASSERT_TRUE(dm->ExecutaSQL("delete from ACXC9301 where CONTA = '1.01'"));
                QString chave = "CONTA='1.01'";
                dm->GravaChavePrimariaExcluida(chave, "ACXC9301");
                EXPECT_TRUE(chave.isEmpty());
                EXPECT_TRUE(dm->EmUnidade());
                EXPECT_EQ(Contas(), "1.01=10 2.01=20");
                EXPECT_EQ(LinhasArqLog(), logAntes);
                if (unidadeFalha)
                    throw Falha();
            });
        } catch (const Falha&) {
        }
        EXPECT_EQ(Contas(), unidadeFalha ? "1.01=10 2.01=20" : "2.01=20");
        EXPECT_EQ(LinhasArqLog(), unidadeFalha ? logAntes : logAntes + 1);
    }
    EXPECT_EQ(Valor("select INSTRUCAOSQL from ARQLOG where TABELA = 'ACXC9301'").toString(), "CONTA='1.01'");
}

// ---------------------------------------------------------------- after the commit
TEST_F(Unidade, OQueSegueAConfirmacaoRodaDepoisDelaEmOrdemUmaVez)
{
    std::vector<QString> vistos;   // what each action saw committed
    auto acao = [&](const QString& nome) {
        return [&, nome] { vistos.push_back(nome + ":" + Contas()); };
    };
    dm->UmaUnidade("SP_EXTERNA", [&] {
        Insere("3.01", 30);
        dm->AposConfirmar(acao("a"));
        dm->UmaUnidade("SP_INTERNA", [&] {
            dm->AposConfirmar(acao("b"));
            Insere("4.01", 40);
        });
        // an inner unit that fails takes its actions with it
        EXPECT_THROW(dm->UmaUnidade("SP_FALHA", [&] {
            dm->AposConfirmar(acao("x"));
            throw Falha();
        }),
                     Falha);
        dm->AposConfirmar(acao("c"));
        EXPECT_TRUE(vistos.empty());
    });
    const QString todas = "1.01=10 2.01=20 3.01=30 4.01=40";
    EXPECT_EQ(vistos, (std::vector<QString>{"a:" + todas, "b:" + todas, "c:" + todas}));
    dm->UmaUnidade("SP_OUTRA", [&] { Insere("5.01", 50); });
    EXPECT_EQ(vistos.size(), 3u);

    // outside a unit an action runs at once; an action's own unit commits and runs its own actions
    dm->AposConfirmar([&] {
        dm->UmaUnidade("SP_NA_ACAO", [&] { dm->AposConfirmar(acao("d")); });
    });
    ASSERT_EQ(vistos.size(), 4u);
    EXPECT_EQ(vistos.back(), "d:" + todas + " 5.01=50");
}

// A failing action does not keep the others from running, and its failure reaches the caller after the commit.
TEST_F(Unidade, UmaAcaoQueFalhaNaoImpedeAsOutras)
{
    QStringList rodou;
    EXPECT_THROW(dm->UmaUnidade("SP_ACOES", [&] {
        Insere("3.01", 30);
        dm->AposConfirmar([&] { rodou << "1"; });
        dm->AposConfirmar([] { throw Falha(); });
        dm->AposConfirmar([&] { rodou << "3"; });
    }),
                 Falha);
    EXPECT_EQ(rodou.join(","), "1,3");
    EXPECT_EQ(Contas(), "1.01=10 2.01=20 3.01=30");
}

// ---------------------------------------------------------------- the one commit helper
// In the folders that go through the unit, nothing but the unit itself ends the main transaction: a direct
// commit makes half a unit permanent, a direct rollback throws away an outer unit's work and its savepoints.
// ---------------------------------------------------------------- the session a failure leaves
// A unit that is undone leaves the session as it found it: what it put in edit or insert is cancelled (an edit begun
// before it is the user's and stays), and the state a part registered is given back, innermost unit first; an
// inner unit that fails gives back only its own while the outer goes on; a unit that commits gives back nothing.
TEST_F(Unidade, ADesfeitaCancelaAsEdicoesQueComecouEDevolveOEstadoQueEncontrou)
{
    auto tabela = [](const char* nome) {
        auto t = std::make_unique<db::MemTable>(nome);
        t->AddField("VALOR", db::FieldType::ftInteger);
        t->CreateDataSet();
        t->Append();
        t->FieldByName("VALOR").SetAsInteger(1);
        t->Post();
        return t;
    };
    auto antes = tabela("mtAntes"), editada = tabela("mtEditada"), inserida = tabela("mtInserida"),
         interna = tabela("mtInterna"), gravada = tabela("mtGravada");
    int sinal = 0;
    std::vector<int> devolvidos;
    const int registro = dm->RegistrarEstadoUnidade([&] {
        return [&, achado = sinal] {
            devolvidos.push_back(achado);
            sinal = achado;
        };
    });
    antes->Edit();
    antes->FieldByName("VALOR").SetAsInteger(2);
    EXPECT_THROW(dm->UmaUnidade("SP_EXTERNA", [&] {
        sinal = 1;
        editada->Edit();
        editada->FieldByName("VALOR").SetAsInteger(3);
        inserida->Insert();
        gravada->Edit();
        gravada->Post();
        EXPECT_THROW(dm->UmaUnidade("SP_INTERNA", [&] {
            sinal = 2;
            interna->Edit();
            throw Falha();
        }),
                     Falha);
        EXPECT_EQ(interna->State(), db::DataSetState::dsBrowse);
        EXPECT_EQ(editada->State(), db::DataSetState::dsEdit);
        EXPECT_EQ(sinal, 1);
        throw Falha();
    }),
                 Falha);
    EXPECT_EQ(sinal, 0);
    EXPECT_EQ(devolvidos, (std::vector<int>{1, 0}));
    EXPECT_EQ(antes->State(), db::DataSetState::dsEdit);
    EXPECT_EQ(antes->FieldByName("VALOR").AsInteger(), 2);
    EXPECT_EQ(editada->State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(editada->FieldByName("VALOR").AsInteger(), 1);
    EXPECT_EQ(inserida->State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(inserida->RecordCount(), 1);
    EXPECT_EQ(gravada->State(), db::DataSetState::dsBrowse);

    devolvidos.clear();
    dm->UmaUnidade("SP_CONFIRMADA", [&] {
        sinal = 5;
        editada->Edit();
    });
    EXPECT_TRUE(devolvidos.empty());
    EXPECT_EQ(sinal, 5);
    EXPECT_EQ(editada->State(), db::DataSetState::dsEdit);
    editada->Cancel();
    antes->Cancel();
    dm->RemoverEstadoUnidade(registro);
    EXPECT_THROW(dm->UmaUnidade("SP_SEM_ESTADO", [&] { throw Falha(); }), Falha);
    EXPECT_TRUE(devolvidos.empty());
}

TEST(UnidadeFontes, SoAUnidadeEOAjudanteTerminamATransacaoPrincipal)
{
    static const QRegularExpression direto(
        R"(IBTransaction1\s*(\.|->)\s*(CommitRetaining|RollbackRetaining|Commit|Rollback)\s*\()");
    QStringList faltas;
    for (const char* pasta : {"core", "sales", "fiscal"}) {
        QDirIterator it(QStringLiteral(MOR3_FONTES) + "/" + pasta, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString arquivo = it.next();
            if (arquivo.endsWith("core/uDataModUnidade.cpp"))
                continue;
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
            const QString texto = QString::fromUtf8(f.readAll());
            for (auto m = direto.globalMatch(texto); m.hasNext();) {
                const auto achado = m.next();
                faltas << arquivo.section('/', -2) + ":" +
                              QString::number(texto.left(achado.capturedStart()).count('\n') + 1);
            }
        }
    }
    EXPECT_TRUE(faltas.isEmpty()) << "use ConfirmaRetendo or UmaUnidade: " << faltas.join(", ").toStdString();
}

} // namespace
