// The maintenance window's database cleaning (a period's rows of one kind removed, with an audit row) and the
// archiving of old stock movements. Each cleaning runs as one unit under the module's progress window: what it
// deleted before an error or the window's stop is rolled back, never left for the next commit.
#include "principal/uBancoDados.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "ui_uBancoDados.h"
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTime>
#include <exception>
#include <memory>

namespace {

const char* const entre = " between :Inicio and :Fim";

struct LimpezaCancelada {};

// The module's progress window over a cleaning, modal while it runs and hidden whatever happens; its stop is
// heard between two statements (or two duplicated items) and undoes the whole cleaning.
struct ProgressoLimpeza {
    ui::ProgressWindow& p = ui::progress();
    ~ProgressoLimpeza() { p.Finish(); }
    void Passo()
    {
        p.Step();
        if (p.AbortRequested())
            throw LimpezaCancelada{};
    }
};

// The positions of the kind list: the statements in their order (":Inicio" and ":Fim" the period), the
// audit action and table ("" when none) and whether a commit-retain follows the statements.
struct PosicaoLimpeza {
    QStringList sql;
    const char* acao;
    const char* tabela;
};

const PosicaoLimpeza& Posicao(int i)
{
    static const PosicaoLimpeza posicoes[] = {
        {{QString("delete from AVEC8501 where DATA_EMISSAO") + entre, QString("delete from AVEC85IT where DATA_EMISSAO") + entre},
         "Deletou Pedidos de Vendas via Limpeza do Banco", "AVEC8501"},
        {{QString("delete from ACOC80IT where NUMERO_PEDIDO in (select NUMERO_PEDIDO from ACOC8001 where DATA_EMISSAO") +
              entre + ")",
          QString("delete from ACOC8001 where DATA_EMISSAO") + entre},
         "Deletou Ordens de Compra via Limpeza do Banco", "ACOC8001"},
        {{QString("delete from AVEC85LX where DATA_EMISSAO") + entre},
         "Deletou Lixeira do Pedidos de Vendas via Limpeza do Banco", "AVEC85LX"},
        {{QString("delete from ACEM14IT where upper(SERIE) = 'F' and DATA") + entre,
          QString("delete from ACEM1401 where upper(SERIE_DOC) = 'F' and DATA") + entre},
         "Deletou OUTROS LANCAMENTOS via Limpeza do Banco", "ACEM14"},
        {{QString("delete from AVEC85IT where DATA_EMISSAO") + entre + " and VEITENTREGA = 'E'"},
         "Deletou Pedidos de Vendas via Limpeza do Banco", "AVEC8501"},
        {{}, "", ""},   // the duplicated document items, below
        {{QString("delete from ACRC5001 where DATA_EMISSAO") + entre + " and NUMERO_DOCUMENTO starting with 'S'"}, "", ""},
        {{QString("delete from AVEC8501 where DATA_EMISSAO") + entre + " and IMPRESSO_NF = 'S'",
          QString("delete from AVEC85IT where DATA_EMISSAO") + entre + " and VEITENTREGA = 'E'"},
         "Deletou Pedidos de Vendas via Limpeza do Banco", "AVEC8501"},
    };
    return posicoes[i];
}
constexpr int totalPosicoes = 8;

void ExecutaLimpeza(const QString& sql, const QDate& inicio, const QDate& fim)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLimpeza");
    q.SetSQLText(sql);
    if (sql.contains(":Inicio")) {
        q.ParamByName("Inicio").SetAsDate(inicio);
        q.ParamByName("Fim").SetAsDate(fim);
    }
    q.ExecSQL();
}

// Items sharing the whole key: each one moved to a sequence of its own, the highest plus one at that moment.
void SeparaDuplicados(ProgressoLimpeza& progresso)
{
    db::Query grupos(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLimpezaGrupos");
    grupos.SetSQLText("select COD_CLI, COD_OP, DOCUMENTO, SEQUENCIA, SERIE, MELOCAL, count(*) from ACEM14IT"
                      " group by COD_CLI, COD_OP, DOCUMENTO, SEQUENCIA, SERIE, MELOCAL having count(*) > 1");
    grupos.Open();
    QList<QVariantList> lista;
    for (; !grupos.Eof(); grupos.Next()) {
        QVariantList g;
        for (int c = 0; c < 7; ++c)
            g << grupos.Fields(c).Value();
        lista << g;
    }
    grupos.Close();
    progresso.p.Start(int(lista.size()) + 1, "Aguarde...");
    progresso.Passo();   // the items without a document, deleted before
    db::Query maior(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLimpezaMaior");
    maior.SetSQLText("select coalesce(max(SEQUENCIA), 0) + 1 from ACEM14IT");
    db::Query move(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLimpezaMove");
    move.SetSQLText("update ACEM14IT set SEQUENCIA = :NOVA where COD_CLI is not distinct from :CLI"
                    " and COD_OP is not distinct from :OP and DOCUMENTO is not distinct from :DOC"
                    " and SEQUENCIA is not distinct from :SEQ and SERIE is not distinct from :SERIE"
                    " and MELOCAL is not distinct from :FILIAL rows 1");
    const char* const nomes[] = {"CLI", "OP", "DOC", "SEQ", "SERIE", "FILIAL"};
    for (const QVariantList& g : lista) {
        for (int n = g.at(6).toInt(); n > 0; --n) {
            maior.Open();
            const int nova = maior.Fields(0).AsInteger();
            maior.Close();
            move.ParamByName("NOVA").SetAsInteger(nova);
            for (int c = 0; c < 6; ++c)
                move.ParamByName(nomes[c]).SetValue(g.at(c));
            move.ExecSQL();
        }
        progresso.Passo();
    }
}

} // namespace

void TfmBancoDados::btLimparClick()
{
    TraceScope t("[TfmBancoDados.btLimparClick]");
    const int posicao = ui_->cbTabela->currentIndex();
    if (ui::interaction().Question(QStringLiteral("Tem certeza de que deseja excluir os dados elecionados?"),
                                   {"Sim", QStringLiteral("Não")}, QStringLiteral("Confirmação")) == "Sim" &&
        posicao >= 0 && posicao < totalPosicoes) {
        const QString textoInicio = ui_->mdPeriodoInicial->text(), textoFim = ui_->mdPeriodoFinal->text();
        const QString observacao = QStringLiteral("Período:") + textoInicio + QStringLiteral(" até ") + textoFim;
        auto audita = [&](const PosicaoLimpeza& p) {
            if (*p.tabela)
                dmGlobal->GravaLog(IbUserName, QString::fromUtf8(p.acao), observacao, QString::fromLatin1(p.tabela),
                                   QDate::currentDate(), QTime::currentTime());
        };
        // what was pending stays apart from this cleaning, which is undone as a whole on an error
        dmGlobal->IBTransaction1.CommitRetaining();
        try {
            ProgressoLimpeza progresso;
            const auto executa = [&](const QString& sql, const QDate& inicio, const QDate& fim) {
                ExecutaLimpeza(sql, inicio, fim);
                progresso.Passo();
            };
            const PosicaoLimpeza& p = Posicao(posicao);
            QDate inicio, fim;
            if (posicao != 5) {
                inicio = TextoParaData(textoInicio.trimmed());
                fim = TextoParaData(textoFim.trimmed());
                if (!inicio.isValid() || !fim.isValid())
                    throw std::runtime_error("Período inválido: " + observacao.toStdString());
            }
            bool rodou = true;
            if (posicao == 3) {
                rodou = MostraPergunta(QStringLiteral("Essa operação irá DANIFICAR todo seu controle de estoque!!! Tem certeza de que deseja continuar?"),
                                       {"Sim", QStringLiteral("Não")}) == "Sim";
                if (rodou) {
                    progresso.p.Start(int(p.sql.size()) + 1, "Aguarde...");
                    for (const QString& sql : p.sql)
                        executa(sql, inicio, fim);
                    audita(p);
                    if (MostraPergunta(QStringLiteral("Deseja excluir também contas a receber? Essa operação irá DANIFICAR todo seu controle de FINANCEIRO!!! Tem certeza de que deseja continuar?"),
                                       {"Sim", QStringLiteral("Não")}) == "Sim")
                        executa(QString("delete from ACRC5001 where upper(CRSERIE) = 'F' and DATA_EMISSAO") + entre,
                                inicio, fim);
                }
            } else if (posicao == 5) {
                progresso.p.Start(0, "Aguarde...");
                ExecutaLimpeza("delete from ACEM14IT where DOCUMENTO is null or trim(DOCUMENTO) = ''", inicio, fim);
                SeparaDuplicados(progresso);
            } else {
                progresso.p.Start(int(p.sql.size()), "Aguarde...");
                for (const QString& sql : p.sql)
                    executa(sql, inicio, fim);
                audita(p);
            }
            if (rodou)
                MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
        } catch (const LimpezaCancelada&) {
            dmGlobal->IBTransaction1.RollbackRetaining();
            MostraAviso(QStringLiteral("Limpeza cancelada pelo usuário.\rNenhum registro foi excluído."));
            return;
        } catch (const db::EAbort&) {
            dmGlobal->IBTransaction1.RollbackRetaining();
            throw;
        } catch (const std::exception& e) {
            dmGlobal->IBTransaction1.RollbackRetaining();
            TratarExcecaoBanco("TfmBancoDados.btLimparClick", e);
            MostraAviso(QStringLiteral("Não foi possível efetuar operação!"));
            return;
        }
    }
    dmGlobal->IBTransaction1.CommitRetaining();
}

void TfmBancoDados::bbArquivarClick()
{
    TraceScope t("[TfmBancoDados.bbArquivarClick]");
    ui::BusyCursor ampulheta;
    const QString banco = BancoDoServico();
    if (!QFileInfo::exists(banco)) {
        MostraAviso(QStringLiteral("Essa operação deve ser executada no servidor, no diretório corrente ao banco de dados! Operação abortada."),
                    true);
        return;
    }
    const QString texto = ui_->mdData->text();
    const QDate data = TextoParaData(texto.trimmed());
    if (!data.isValid()) {
        MostraAviso(QStringLiteral("Data informada inválida."));
        return;
    }
    // a copy of the live file could be inconsistent: the backup service takes it, and without it nothing is purged
    const QString nome = QDate::currentDate().toString("ddMMyyyy") + ".gdb";
    try {
        db::Services copia;
        dmGlobal->SetaPropriedades(copia);
        copia.Backup(banco, sCaminhoSistema + nome);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmBancoDados.bbArquivarClick", e);
        MostraAviso(QStringLiteral("Não foi possível efetuar operação!"));
        return;
    }
    MostraAviso(QStringLiteral("Copia do arquivo de dados efetuada com sucesso! Dados arquivados em \"") + nome + "\"");
    if (ui::interaction().Question(QStringLiteral("Agora serão excluídos os registros de movimento de estoque anteriores à ") + texto + ". Deseja continuar?",
                                   {"Sim", QStringLiteral("Não")}, QStringLiteral("Confirmação")) != "Sim")
        return;
    for (const char* sql : {"delete from ACEM1401 where DATA < :Data", "delete from ACEM14IT where DATA < :Data"}) {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quArquivar");
        q.SetSQLText(sql);
        q.ParamByName("Data").SetAsDate(data);
        q.ExecSQL();
    }
    MostraAviso(QStringLiteral("Operação Efetuada Com Sucesso!"));
}
