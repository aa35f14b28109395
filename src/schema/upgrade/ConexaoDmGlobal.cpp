// The upgrade run as the data module's after-connect hook: the engine's context taken from dmGlobal.
// The data module closes quEmpresa before the hook, opens it after, and reports what escapes.
#include "Atualizacao.h"
#include "Indices.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "schema/NovoBanco.h"
#include "schema/base/Base.h"
#include "shared/uGlobal.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QPointer>
#include <exception>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace schema {

Contexto ContextoDmGlobal(TdmGlobal& dm)
{
    Contexto c;
    c.Database1 = &dm.Database1;
    c.IBTransaction1 = &dm.IBTransaction1;
    c.Trans_up = &dm.Trans_up;
    c.iDialetoDB = iDialetoDB;
    c.iVersaoFB = iVersaoFB;
    c.IbUserName = IbUserName;
    c.UsuarioPrivilegiado = NomeUsuarioMestre();
    c.dDataInicializacao = dDataInicializacao;
    c.Log = [](const QString& tag, const QString& texto) { ::Log(tag, texto); };
    c.TratarExcecaoBanco = [](const QString& rotina, const std::exception* e, const QString& extra) {
        ::TratarExcecaoBanco(rotina, e, extra);
    };
    c.TratarExcecao = [](const std::exception& e) { return ::TratarExcecao(e); };
    c.MostraAviso = [](const QString& texto) { ::MostraAviso(texto); };
    // with messages off the error notice returns at once instead of aborting
    c.MostraErro = [](const QString& texto) {
        if (!bDesligarMensagens)
            ::MostraErro(texto);
    };
    c.MostraPergunta = [](const QString& p, const QStringList& r) { return ::MostraPergunta(p, r); };
    c.MostraSQLDetectado = [](const QString& rotulo, const QString& sql) {
        if (bDetectarErroSQL)
            ::MostraAvisoExtenso(rotulo, sql, false, "Confirmação");
    };
    c.AbrirEmpresa = [&dm] {
        if (!dm.quEmpresa.Active())
            dm.quEmpresa.Open();
    };
    c.EmpresaProcessada = [&dm](bool abrir) {
        if (!abrir)
            dm.quEmpProc.Close();
        else if (!dm.quEmpProc.Active())
            dm.quEmpProc.Open();
    };
    c.Cursor = [](bool espera) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        if (espera)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    c.Reconectar = [&dm] {
        dm.Database1.Close();
        dm.Database1.Open();
    };
    c.Andamento = [&dm](const QString& texto) { dm.PreparaSplashForm(0, texto, "paAndamento"); };
    c.LogWeb = [&dm](const QString& origem, const QString& mensagem, int codigo) { dm.LogWeb(origem, mensagem, codigo); };
    return c;
}

namespace {

// What makes a database the suite's: the oldest tables of the base with the columns of their keys, there in every
// layout the upgrade chain takes (a new database, the base alone, a customer's database of the first layout).
// Another program's database may share a table name (its own EA), never this layout. No mark of the module is asked.
const struct {
    const char* tabela;
    std::vector<const char*> colunas;
} kLayoutDoSistema[] = {
    {"EA", {"CODIGO"}},
    {"ACEM1401", {"DOCUMENTO", "SERIE_DOC", "LOCAL_DOC", "COD_CLI", "OPERACAO_DOC"}},
    {"ACEM14IT", {"DOCUMENTO", "SERIE", "COD_CLI", "COD_OP", "MELOCAL", "SEQUENCIA"}},
    {"ACEC1101", {"CODIGO"}},
    {"AUGC0301", {"CODIGO_CLIENTE"}},
    {"AVEC8501", {"NUMERO_PEDIDO"}},
    {"AVEC85IT", {"NUMERO_PEDIDO", "COD"}},
};

} // namespace

bool TemLayoutDoSistema(db::Database& banco)
{
    QStringList pares;
    int esperadas = 0;
    for (const auto& t : kLayoutDoSistema) {
        QStringList colunas;
        for (const char* c : t.colunas)
            colunas << StrToSQL(QString::fromLatin1(c));
        esperadas += int(t.colunas.size());
        pares << "(RDB$RELATION_NAME = " + StrToSQL(QString::fromLatin1(t.tabela)) + " and RDB$FIELD_NAME in (" +
                     colunas.join(", ") + "))";
    }
    db::Transaction t(&banco);
    t.Params = {"read", "read_committed", "rec_version", "nowait"};
    t.StartTransaction();
    db::Query q(&banco, &t);
    q.SetSQLText("select count(*) from RDB$RELATION_FIELDS where " + pares.join(" or "));
    q.Open();
    const int n = q.Fields(0).AsInteger();
    q.Close();
    t.Commit();
    return n == esperadas;
}

namespace {

// The layout of the session's database. A catalogue that cannot be read says nothing of whose the database is: the
// start ends there (fail closed), the file untouched, and the user is told why.
bool BancoComLayoutDoSistema(TdmGlobal& dm)
{
    try {
        return TemLayoutDoSistema(dm.Database1);
    } catch (const std::exception& e) {
        ::TratarExcecaoBanco("Database1AfterConnect", e, "Tabelas do sistema");
        ::MostraAviso(QString("Não foi possível ler o catálogo do banco de dados \"%1\" para saber se é um banco de "
                              "dados do sistema; ele não foi alterado.")
                          .arg(dm.Database1.DatabaseName) +
                      "\r" + TratarExcecao(e));
        EncerrarPrograma(SaidaConexao);
        throw db::EAbort();
    }
}

// A database without the suite's layout belongs to another program, whatever table names it shares: the connection
// gives it the schema only when a user asks for it here (a new company then, as a new database has), otherwise the start ends.
// True when the tables were created now.
bool ConfirmaBancoDoSistema(TdmGlobal& dm)
{
    if (BancoComLayoutDoSistema(dm))
        return false;
    const QString arquivo = dm.Database1.DatabaseName;
    Log("[TdmGlobal.Database1AfterConnect]", "Banco sem as tabelas do sistema: " + arquivo);
    if (ExecucaoDesassistida()) {
        ::MostraAviso(QString("O banco de dados \"%1\" não contém as tabelas do sistema e não foi alterado.").arg(arquivo) +
                      "\r" + QStringLiteral("Verifique a linha 1 do arquivo \"ArqCam.ini\"."));
    } else if (::MostraPergunta(QString("O banco de dados \"%1\" não contém as tabelas do sistema. Criar o banco de "
                                        "dados nesse arquivo?").arg(arquivo),
                                {"Não", "Sim"}) == "Sim") {
        Esquema e(ContextoDmGlobal(dm));
        base::CriarBase(e);
        e.CommitRetaining();
        return true;
    }
    EncerrarPrograma(SaidaConexao);
    throw db::EAbort();
}

// What a master user's login does for the indexes, once per session (not again when the session reconnects):
// a database made before the catalogue came with every new one is told how many indexes it lacks and where to make
// them (telling is all: the catalogue takes a while on a full database and asks about the other stations, so the
// user picks the moment); a database whose registers outgrew the statistics its indexes were measured with (an
// index made on an empty table reads as empty) has them measured again, which takes about a second per hundred
// thousand rows and locks nothing. Whether they grew is counted once a day.
void IndicesNoLoginDoMestre(TdmGlobal& dm, Esquema& e)
{
    static QPointer<TdmGlobal> feita;   // the session done; null once it ends
    if (feita == &dm || !UsuarioMestre())
        return;
    feita = &dm;
    try {
        const QStringList faltam = IndicesCatalogoFaltantes(e);
        if (!faltam.isEmpty())
            e.MostraAviso(QString("Este banco de dados não tem %1 dos índices de desempenho do sistema (%2%3). Sem eles, "
                                  "pesquisas e emissões ficam mais lentas à medida que o banco cresce.\r\rPara criá-los, "
                                  "entre em Outros > Atualizar Tabelas e clique em \"Criação\\Atualização de Índices para "
                                  "Performance da Base de Dados\", de preferência sem outros usuários conectados.")
                              .arg(faltam.size())
                              .arg(faltam.mid(0, 3).join(", "))
                              .arg(faltam.size() > 3 ? ", ..." : ""));
        // the registers are counted once a day per database and station: the count reads them
        const QString chave = "Software/Drave/Mor3/Indices\\Contagem_" +
                              QString::fromLatin1(QCryptographicHash::hash(dm.Database1.DatabaseName.toUtf8(),
                                                                           QCryptographicHash::Sha1)
                                                      .toHex()
                                                      .left(12));
        const QString hoje = QDate::currentDate().toString(Qt::ISODate);
        if (os::ReadSettingString(chave) != hoje) {
            const QStringList cresceram = TabelasCresceram(e);
            if (!cresceram.isEmpty()) {
                e.Log("IndicesNoLoginDoMestre", "Estatísticas dos índices medidas de novo: " + cresceram.join(", ") +
                                                    " cresceram");
                RecalculaEstatisticas(e);
            }
            os::WriteSetting(chave, hoje);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("IndicesNoLoginDoMestre", &ex);
    }
}

const bool registradoConexao = [] {
    RegistrarEtapaConexao(EtapaConexao::Atualizacao, [](TdmGlobal& dm) {
        const bool criado = ConfirmaBancoDoSistema(dm);
        Contexto c = ContextoDmGlobal(dm);
        // a database made now has no company yet: the data module opens it once the step wrote it
        if (criado)
            c.AbrirEmpresa = nullptr;
        Esquema e(std::move(c));
        Atualizacao01122003(e, false);
        if (criado) {
            PrimeiraEmpresa(dm.Database1);
            // its tables are empty: indexed from its first day, as a new database is
            CriarIndicesCatalogo(e);
            e.CommitRetaining();
        }
        IndicesNoLoginDoMestre(dm, e);
    });
    return true;
}();
} // namespace

} // namespace schema
