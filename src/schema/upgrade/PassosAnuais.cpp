// The routine that applies the yearly steps' rows, and what the steps' blocks share.
#include "PassosAnuais.h"
#include "PassosAnuaisInterno.h"
#include "Atualizacao.h"
#include "Apoio.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/Settings.h"
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>
#include <string>

namespace schema::anual {

namespace {

// Turns a step's list of rows into schema changes, in list order. AplicarAcao maps one row to
// calls on Esquema, Aplicar feeds it the whole list, and AplicarEmGrupos first collects
// neighbouring column rows so that they go in together. Pendente and AplicarPendentes look at the
// block rows that carry a pending test, which is how unfinished work is found again.
// ColunaComPreenchimento is the shared body for a block that adds a column and fills it; the
// column's description in the database is its only memory between runs.
QString NomeDaColunaAnual(const char* definicao) { return QString(definicao).trimmed().section(' ', 0, 0); }

// A secret column the step defines wide enough for its protected form widens an older, narrower copy.
void AlargarSenha(Esquema& e, const Acao& a)
{
    // The name is the first word of the definition: "XSENHA VARCHAR(200)" gives XSENHA.
    const QString campo = NomeDaColunaAnual(a.definicao);
    // Matches the literal size with a blank before the type, so VARCHAR(250) or VARCHAR( 200 )
    // does not trigger the widening.
    static const QRegularExpression larga("\\sVARCHAR\\(200\\)", QRegularExpression::CaseInsensitiveOption);
    if (campo.contains("SENHA", Qt::CaseInsensitive) && QString(a.definicao).contains(larga))
        e.AlterarTamanhoCampo(a.tabela, campo, "200");
}

// An existing generator keeps its value; setting it back to 0 would hand out numbers already used.
void CriarGeradorZerado(Esquema& e, const QString& nome)
{
    if (e.ExisteGenerator(nome))
        return;
    if (e.ExecutaScriptSQL("CREATE GENERATOR " + nome + "; SET GENERATOR " + nome + " TO 0;"))
        e.CommitRetaining();
}

} // namespace

void AplicarAcao(Esquema& e, const Acao& a)
{
    switch (a.tipo) {
    case Tipo::Coluna:
        if (!e.VerificaExistenciaTabelaCampo(a.tabela, {})) {
            e.Log("TfmAtualizacao.CriarCampoTabela",
                  QString("Tabela %1 inexistente: campo %2 não criado.").arg(a.tabela, NomeDaColunaAnual(a.definicao)));
            return;
        }
        e.CriarCampoTabela(a.tabela, a.definicao, a.descricao);
        // Runs after the creation because the column may have been there before, with a smaller
        // size.
        AlargarSenha(e, a);
        return;
    case Tipo::Carimbos:
        e.CriarTriggerRegInsUp(a.tabela);
        return;
    case Tipo::Criador:
        // "ACXC94XP.XPTIPO EA.AV_BANDEIRA" is checked as two table and column pairs; the first one
        // missing ends the row. An empty list checks nothing.
        for (const QString& c : QString(a.requer).split(' ', Qt::SkipEmptyParts))
            if (!e.VerificaExistenciaTabelaCampo(c.section('.', 0, 0), c.section('.', 1))) {
                e.Log("TfmAtualizacao." + QString(a.nome), QString("%1 inexistente: não criado.").arg(c));
                return;
            }
        // A row without a function pointer (DATADO) is looked up by name in the registry.
        if (a.rotina)
            a.rotina(e);
        else
            RegistroPassos::Instancia().ExecutarDatado(e, a.nome);
        return;
    case Tipo::Tamanho:
        e.AlterarTamanhoCampo(a.tabela, a.campo, a.tamanho);
        return;
    case Tipo::Gerador:
        CriarGeradorZerado(e, a.nome);
        return;
    case Tipo::Bloco:
        if (a.rotina)       // without one: a further column of the block in the row above
            a.rotina(e);
        return;
    }
}

// An exception from a row or from the callback leaves the loop; rows already applied are not
// undone here.
void Aplicar(Esquema& e, const std::vector<Acao>& acoes, const std::function<void(std::size_t)>& depoisDaLinha)
{
    for (std::size_t i = 0; i < acoes.size(); ++i) {
        AplicarAcao(e, acoes[i]);
        if (depoisDaLinha)
            depoisDaLinha(i);
    }
}

void AplicarEmGrupos(Esquema& e, const std::vector<Acao>& acoes, const std::function<void(std::size_t)>& depoisDaLinha)
{
    // The loop header does not advance i, both branches do. For Coluna, Coluna, Tamanho the first
    // pass takes rows 0 and 1 together and leaves i at 2, and the second applies row 2 alone.
    for (std::size_t i = 0; i < acoes.size();) {
        if (acoes[i].tipo != Tipo::Coluna) {
            AplicarAcao(e, acoes[i]);
            if (depoisDaLinha)
                depoisDaLinha(i);
            ++i;
            continue;
        }
        std::vector<ColunaPasso> grupo;
        std::size_t fim = i;
        // The run ends at the first row of another type, so that row finds the columns listed
        // before it already handled.
        for (; fim < acoes.size() && acoes[fim].tipo == Tipo::Coluna; ++fim)
            grupo.push_back({acoes[fim].tabela, acoes[fim].definicao, acoes[fim].descricao});
        passos::AplicarColunas(e, grupo);
        // The callback for the first row of a run comes after the whole run was applied, unlike in
        // Aplicar.
        for (; i < fim; ++i) {
            AlargarSenha(e, acoes[i]);
            if (depoisDaLinha)
                depoisDaLinha(i);
        }
    }
}

bool Pendente(Esquema& e, const std::vector<Acao>& acoes)
{
    for (const Acao& a : acoes)
        if (a.tipo == Tipo::Bloco && a.pendente && a.pendente(e))
            return true;
    return false;
}

void AplicarPendentes(Esquema& e, const std::vector<Acao>& acoes)
{
    // Each test is asked just before its block, so it sees what the earlier blocks did. A row with
    // a pending test must also carry a routine.
    for (const Acao& a : acoes)
        if (a.tipo == Tipo::Bloco && a.pendente && a.pendente(e))
            a.rotina(e);
}

// Returns a reference into the list, which must outlive it. An unknown name is an error in the
// step's data, hence the exception.
const Acao& LinhaDoBloco(const std::vector<Acao>& acoes, const char* nome)
{
    for (const Acao& a : acoes)
        if (a.tipo == Tipo::Bloco && QString(a.nome) == nome)
            return a;
    throw std::logic_error(std::string("no block ") + nome);
}

QString DescricaoDoCampo(Esquema& e, const QString& tabela, const QString& campo)
{
    db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
    q.SetSQLText("SELECT CAST(RDB$DESCRIPTION AS VARCHAR(1000)) FROM RDB$RELATION_FIELDS"
                 " WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = :C");
    // The system tables hold unquoted names in upper case, so both are raised before the
    // comparison.
    q.ParamByName("T").SetAsString(tabela.toUpper());
    q.ParamByName("C").SetAsString(campo.toUpper());
    q.Open();
    const QString d = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return d;
}

// Pending means the table exists and the column is either missing or still without a description.
bool ColunaComPreenchimentoPendente(Esquema& e, const Acao& bloco)
{
    if (!e.VerificaExistenciaTabelaCampo(bloco.tabela, {}))
        return false;
    const QString campo = NomeDaColunaAnual(bloco.definicao);
    if (!e.VerificaExistenciaTabelaCampo(bloco.tabela, campo))
        return true;
    try {
        return DescricaoDoCampo(e, bloco.tabela, campo).isEmpty();
    } catch (const std::exception&) {
        return false;     // a test that cannot ask starts no fill
    }
}

// The column comes without its description; the fill runs; the description marks the fill as done, so a run
// cut short inside the fill (or a fill that failed) is tried again at the next connection.
void ColunaComPreenchimento(Esquema& e, const Acao& bloco, const QString& rotina, const QString& passo)
{
    // Asked again here because AplicarAcao runs a block without consulting its pending test.
    if (!ColunaComPreenchimentoPendente(e, bloco))
        return;
    const QString campo = NomeDaColunaAnual(bloco.definicao);
    e.CriarCampoTabela(bloco.tabela, bloco.definicao);
    if (!e.VerificaExistenciaTabelaCampo(bloco.tabela, campo))
        return;
    try {
        if (!RegistroPassos::Instancia().ExecutarDatado(e, rotina))
            e.Log(passo, rotina + " não disponível: " + bloco.tabela + "." + campo + " não preenchido.");
        e.CommitRetaining();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        // A rollback that fails is swallowed so that the first error is still the one reported.
        try {
            if (e.Ctx().IBTransaction1->InTransaction())
                e.Ctx().IBTransaction1->RollbackRetaining();
        } catch (...) {
        }
        e.TratarExcecaoBanco(passo, &ex, rotina);
        e.DescartarCatalogo();
        return;
    }
    // Must stay last, and the row needs a description: with an empty one the column would look
    // pending at the next connection too.
    e.CriarDescriptionCampoTabela(bloco.tabela, campo, bloco.descricao);
}

bool InstalacaoDoFabricante(Esquema& e)
{
    // Punctuation is dropped on both sides, so "1.2-3" in the setting equals "123" in the table.
    const QString cnpj = os::ReadSettingString(CONFIG_CNPJ_FABRICANTE).remove(QRegularExpression("\\D"));
    const QStringList servidores =
        os::ReadSettingString(CONFIG_SERVIDORES_FABRICANTE).split(QRegularExpression("[;,]"), Qt::SkipEmptyParts);
    const QString banco = e.Ctx().Database1 ? e.Ctx().Database1->DatabaseName : QString();
    // Part of the database name is enough to match. A blank entry is skipped because an empty text
    // is contained in every name.
    for (const QString& s : servidores)
        if (!s.trimmed().isEmpty() && banco.contains(s.trimmed(), Qt::CaseInsensitive))
            return true;
    // Without this exit, a row with an empty CICCGC would equal the empty setting and count as a
    // match.
    if (cnpj.isEmpty())
        return false;
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("SELECT CICCGC FROM EA");
        q.Open();
        for (; !q.Eof(); q.Next())
            if (q.Fields(0).AsString().remove(QRegularExpression("\\D")) == cnpj)
                return true;
    } catch (const std::exception&) {
    }
    return false;
}

} // namespace schema::anual
