// Atualizacao2016: the frame, and the guarded blocks of the customers' birth dates, the loyalty rows' customer
// code and the fiscal books' generators. The rows are in Passo2016Dados.cpp.
#include "PassosAnuais.h"
#include "PassosAnuaisInterno.h"
#include "Atualizacao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

namespace schema::anual {

namespace {
constexpr const char* TAG_2016 = "Atualizacao2016";
constexpr const char* TAG_PONTUACAO = "TfmAtualizacao.ClientePontuacao";

qint64 MaximoDadoAnual(Esquema& e, const QString& campo, const QString& tabela)
{
    db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
    q.SetSQLText("SELECT MAX(" + campo + ") FROM " + tabela);
    q.Open();
    // MAX over an empty table still answers one row, holding NULL. It counts as 0, so the caller's
    // first seed is 1.
    const qint64 n = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsLargeInt();
    q.Close();
    return n;
}

int ContarAnual(Esquema& e, const QString& sql)
{
    // The statement has to answer a row, as COUNT does even when nothing matches, because the
    // first field is read without an end test.
    db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
    q.SetSQLText(sql);
    q.Open();
    const int n = q.Fields(0).AsInteger();
    q.Close();
    return n;
}

void DdlPontuacao(Esquema& e, const QString& sql)
{
    e.Executar(sql);
    // Firebird makes a structural change usable at commit, so the new work column must be
    // committed before CarregarClientesPontuacao can write to it.
    e.CommitRetaining();
}

// Each distinct stored number becomes the code of the one customer whose numeric code equals it (codes are
// often zero-padded), else the number as text; answers the numbers that matched no single customer.
QStringList CarregarClientesPontuacao(Esquema& e)
{
    // Codes are grouped by numeric value: "00012" and "12" both land under 12, which then has two
    // candidates and no single owner.
    QMap<qint64, QStringList> porNumero;
    {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("SELECT CODIGO_CLIENTE FROM AUGC0301");
        q.Open();
        static const QRegularExpression digitos("^\\d+$");
        for (; !q.Eof(); q.Next()) {
            const QString c = q.Fields(0).AsString().trimmed();
            if (digitos.match(c).hasMatch())
                porNumero[c.toLongLong()] << c;
        }
        q.Close();
    }
    // The numbers are collected and the query closed first, so the updates below do not run under
    // an open read of the same table.
    std::vector<qint64> numeros;
    {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("SELECT DISTINCT CLCODIGO FROM AUGC03VP WHERE CLCODIGO IS NOT NULL");
        q.Open();
        for (; !q.Eof(); q.Next())
            numeros.push_back(q.Fields(0).AsLargeInt());
        q.Close();
    }
    QStringList semCliente;
    for (const qint64 n : numeros) {
        const QStringList codigos = porNumero.value(n);
        // With "00012" as the only match, 12 becomes "00012". With no match or with two, it
        // becomes "12" and is reported.
        const QString texto = codigos.size() == 1 ? codigos.first() : QString::number(n);
        if (codigos.size() != 1)
            semCliente << QString::number(n);
        db::Query u(e.Ctx().Database1, e.Ctx().IBTransaction1);
        u.SetSQLText(QString("UPDATE AUGC03VP SET %1 = :T WHERE CLCODIGO = :N").arg(CAMPO_TRABALHO_PONTUACAO));
        u.ParamByName("T").SetAsString(texto);
        u.ParamByName("N").SetAsLargeInt(n);
        u.ExecSQL();
    }
    e.CommitRetaining();
    return semCliente;
}
} // namespace

bool BlocoDataNascimentoPendente(Esquema& e)
{
    return ColunaComPreenchimentoPendente(e, LinhaDoBloco(Acoes2016(), "BlocoDataNascimento"));
}

void BlocoDataNascimento(Esquema& e)
{
    ColunaComPreenchimento(e, LinhaDoBloco(Acoes2016(), "BlocoDataNascimento"), FILL_NASCIMENTO, TAG_2016);
}

bool BlocoClientePontuacaoPendente(Esquema& e)
{
    // Type 8 is Firebird's INTEGER, so the conversion has not passed the drop. A work column left
    // behind means it began and did not finish, even if CLCODIGO is already text or gone.
    return e.VerificaTipoCampo("AUGC03VP", "CLCODIGO") == 8
           || e.VerificaExistenciaTabelaCampo("AUGC03VP", CAMPO_TRABALHO_PONTUACAO);
}

// The integer customer code becomes text without losing a row's customer: the values go to a work column,
// are checked, and come back into the new column; a run cut short anywhere resumes from what it finds.
void BlocoClientePontuacao(Esquema& e)
{
    if (!BlocoClientePontuacaoPendente(e))
        return;
    Rastro r(e, TAG_PONTUACAO);
    const Acao& bloco = LinhaDoBloco(Acoes2016(), "BlocoClientePontuacao");
    const QString trabalho = CAMPO_TRABALHO_PONTUACAO;
    QStringList semCliente;
    try {
        if (e.VerificaTipoCampo("AUGC03VP", "CLCODIGO") == 8) {
            if (!e.VerificaExistenciaTabelaCampo("AUGC03VP", trabalho))
                DdlPontuacao(e, "ALTER TABLE AUGC03VP ADD " + trabalho + " VARCHAR(5)");
            semCliente = CarregarClientesPontuacao(e);
            // The last check before the old column is dropped. One row with a customer but no work
            // value stops the conversion while the integers still exist.
            if (const int n = ContarAnual(e, "SELECT COUNT(*) FROM AUGC03VP WHERE CLCODIGO IS NOT NULL AND "
                                                 + trabalho + " IS NULL");
                n != 0)
                throw db::EDatabaseError(QString("%1 registro(s) de AUGC03VP sem o cliente na coluna de trabalho.").arg(n));
            // Firebird refuses to drop a column that an index still uses, so the index goes first.
            if (e.VerificaExistenciaTabelaIndex("AUGC03VP", "IDX_AUGC03VP_CLCODIGO"))
                DdlPontuacao(e, "DROP INDEX IDX_AUGC03VP_CLCODIGO");
            DdlPontuacao(e, "ALTER TABLE AUGC03VP DROP CLCODIGO");
        }
        // Also the entry point of a run cut short after the drop: the type test above fails, and
        // the column is added from the block's row.
        if (!e.VerificaExistenciaTabelaCampo("AUGC03VP", "CLCODIGO")) {
            e.CriarCampoTabela(bloco.tabela, bloco.definicao, bloco.descricao);
            if (!e.VerificaExistenciaTabelaCampo("AUGC03VP", "CLCODIGO"))
                return;     // reported by the addition; the work column keeps the customers
        }
        // Only empty codes are filled, so a resumed run leaves codes already present in the new
        // column as they are.
        e.Executar("UPDATE AUGC03VP SET CLCODIGO = " + trabalho + " WHERE CLCODIGO IS NULL AND " + trabalho
                   + " IS NOT NULL");
        // The copied codes are committed before the work column, their only other holder, is
        // dropped.
        e.CommitRetaining();
        DdlPontuacao(e, "ALTER TABLE AUGC03VP DROP " + trabalho);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        try {
            // This undoes only what follows the last commit. Earlier stages stay, and the pending
            // test finds them at the next run. A failing rollback is swallowed so that the first
            // error is the one reported.
            if (e.Ctx().IBTransaction1->InTransaction())
                e.Ctx().IBTransaction1->RollbackRetaining();
        } catch (...) {
        }
        e.TratarExcecaoBanco(TAG_PONTUACAO, &ex, "AUGC03VP.CLCODIGO");
        e.DescartarCatalogo();
        return;
    }
    if (!semCliente.isEmpty()) {
        const QString texto = "Pontuação: registros cujo cliente não foi encontrado (código mantido como texto): "
                              + semCliente.join(", ");
        r(texto);
        e.MostraAviso(texto);
    }
}

// Generators other modules of the suite draw from, seeded above the fiscal books' highest codes.
void CriarGeneratorsLFConversao(Esquema& e)
{
    Rastro r(e, "TfmAtualizacao.CriarGeneratorsLFConversao");
    struct Gerador { const char* nome; const char* tabela; const char* campo; };
    static const Gerador geradores[] = {
        {"GEN_FMCODIGO", "ALFM2001", "CODIGO"},
        {"GEN_FMNFCODIGO", "ALFM20NF", "FMNFCODIGO"},
        {"GEN_FMITCODIGO", "ALFM20IT", "FMITCODIGO"},
    };
    try {
        for (const Gerador& g : geradores) {
            if (e.ExisteGenerator(g.nome))
                continue;
            // A highest code of 250 seeds the generator with 251, so a draw in steps of one gives
            // 252. An existing generator is skipped above, since setting it again could move it
            // back.
            const qint64 n = MaximoDadoAnual(e, g.campo, g.tabela) + 1;
            if (e.ExecutaScriptSQL(QString(" CREATE GENERATOR %1;   SET GENERATOR %1 TO %2;").arg(g.nome).arg(n)))
                e.CommitRetaining();
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        r(" EXEPTION --> " + e.TratarExcecao(ex));
    }
}

void Atualizacao2016(Esquema& e, bool force)
{
    Rastro r(e, TAG_2016);
    const auto& acoes = Acoes2016();
    if (!force && e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA_2016, CAMPO_SENTINELA_2016)) {
        // The sentinel does not end the step here: blocks whose own test still says pending, such
        // as an interrupted customer code conversion, get another chance.
        AplicarPendentes(e, acoes);
        return;
    }
    Aplicar(e, acoes);
}

namespace {
// The gate stays open because the step tests its sentinel itself. The last function reports work
// still pending in the rows, whatever the sentinel says.
const DefinePasso registro2016{"Atualizacao2016", &Atualizacao2016, {}, [](Esquema&) { return true; },
                               [](Esquema& e) { return Pendente(e, Acoes2016()); }};
} // namespace

} // namespace schema::anual
