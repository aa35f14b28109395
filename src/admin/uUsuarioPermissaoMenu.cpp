// The standard, completing, branch and copied permission rows of a subject. Every row is its own statement
// with its values bound, so one that fails (a number past the SMALLINT, a key taken meanwhile) is reported and
// left out while the others go on.
#include "admin/uUsuarioPermissaoMenu.h"
#include "admin/uPermissoes.h"
#include "admin/uPermissoesInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Interaction.h"
#include <exception>
#include <optional>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

using namespace permissoes;

namespace {

// The form under which a subject is stored and compared: " joao " and "Joao" both become "JOAO".
// The queries that compare PEUSUARIO without upper() find rows stored in this form, so the value
// bound to them has to pass through here first.
QString SujeitoNormal(const QString& s) { return s.trimmed().toUpper(); }

bool ModoPersonalizado() { return dmGlobal && dmGlobal->ParamEmpresa("UGPERMISSAOMENU") == "P"; }

// The fifth "-"-separated part of a caption, or its last when it has fewer, trimmed.
QString LegendaCurta(const QString& legenda)
{
    // split keeps empty parts, so even an empty caption gives one part and last() has something to
    // return. A hyphen inside a name counts too: "Produtos - Cadastros - Grade-Tipos
    // Caracteristicas" has four parts and yields "Tipos Caracteristicas".
    const QStringList partes = legenda.split('-');
    return (partes.size() >= 5 ? partes[4] : partes.last()).trimmed();
}

} // namespace

// Takes a snapshot: rows written or deleted later by other means than Adiciona are not seen.
// Create it after the deletes and the branch rebuild whose outcome it should know.
PermissoesSujeito::PermissoesSujeito(const QString& sujeito) : sujeito_(SujeitoNormal(sujeito))
{
    auto q = Consulta("select PEID, PENOMEOBJETO from AUGC71PE where PEUSUARIO = :SUJEITO", {{"SUJEITO", sujeito_}});
    q->Open();
    for (; !q->Eof(); q->Next())
        linhas_.emplace_back(q->Fields(0).AsString().trimmed(), q->Fields(1).AsString().trimmed());
    q->Close();
}

// Kind and object must both match, with case significant; the same object under another kind does
// not count.
bool PermissoesSujeito::Tem(const QString& id, const QString& objeto) const
{
    for (const auto& [i, o] : linhas_)
        if (i == id && o == objeto)
            return true;
    return false;
}

bool PermissoesSujeito::TemObjeto(const QString& objeto) const
{
    for (const auto& l : linhas_)
        if (l.second == objeto)
            return true;
    return false;
}

bool PermissoesSujeito::TemTipo(const QString& id) const
{
    for (const auto& l : linhas_)
        if (l.first == id)
            return true;
    return false;
}

bool PermissoesSujeito::Adiciona(const QString& objeto, const QString& legenda, const QString& id, int numero,
                                 const QString& permissao, const QString& tipo, const QString& pai,
                                 const QString& nativo)
{
    if (Tem(id, objeto))
        return false;
    // the next number of the kind over the whole table, read once per run and counted on as rows go in
    auto maior = maior_.find(id);
    // With the next number at 41 the stored highest is 40, so the first row gets 41 and the one
    // after it 42 without asking the database again. Each kind counts separately.
    if (maior == maior_.end())
        maior = maior_.insert(id, ProximoCodigoPermissao(id) - 1);
    LinhaPermissao l;
    l.PECODIGO = numero > 0 ? numero : *maior + 1;
    l.PEID = id;
    l.PEUSUARIO = sujeito_;
    l.PEPERMISSAO = permissao;
    l.PENOMECAMPO = legenda.left(50);
    l.PENOMEOBJETO = objeto;
    l.PETIPO = tipo.isEmpty() ? QString() : tipo;
    l.PENOMEPAI = pai.isEmpty() ? QString() : pai;
    l.PENATIVO = nativo.isEmpty() ? QString() : nativo;
    // The memory is updated after the insert succeeds: a failed row leaves its number to the next
    // one, and a later entry for the same object tries again.
    if (!InserePermissao(l))
        return false;
    // A fixed number may lie below the highest: 1 with the highest at 40 leaves 40, so the next
    // row gets 41.
    if (l.PECODIGO > *maior)
        *maior = l.PECODIGO;
    linhas_.emplace_back(id, objeto);
    return true;
}

bool CriarNovaPermissaoMenuItem(PermissoesSujeito& sujeito, const QString& objeto, const QString& legenda,
                                const QString& id, int numero)
{
    return sujeito.Adiciona(objeto, legenda, id, numero, "S");
}

bool CriarNovaPermissaoMenu(PermissoesSujeito& sujeito, const QString& objeto, const QString& legenda,
                            const QString& id, const QString& tipo, const QString& pai)
{
    // The mode replaces the caller's kind with "P", so the check for an existing row looks at "P"
    // rows, and an "M" row of the same object does not prevent the insert.
    if (ModoPersonalizado())
        return sujeito.Adiciona(objeto, LegendaCurta(legenda), "P", 0, "N", tipo, pai, "S");
    return sujeito.Adiciona(objeto, legenda, id, 0, "N", tipo, pai, "S");
}

void InserirPermissaoUsuarioFilial(const QString& sujeito)
{
    TraceScope t("[TfmUsuario.InserirPermissaoUsuarioFilial]");
    const QString s = SujeitoNormal(sujeito);
    auto filiais = Consulta("select CODIGO, NOME from EA order by CODIGO");
    filiais->Open();
    // The position advances on continue too, so a branch whose delete failed leaves its number
    // unused. For code 3 in second place the row is FILIAL3 with number 2.
    for (int posicao = 1; !filiais->Eof(); filiais->Next(), ++posicao) {
        const QString codigo = filiais->Fields(0).AsString().trimmed();
        const QString objeto = "FILIAL" + codigo;
        try {
            // The condition names no kind, so a row of another kind with this name goes as well.
            // When the delete fails the insert is skipped, since the old row may still be there.
            Executa("delete from AUGC71PE where PEUSUARIO = :SUJEITO and PENOMEOBJETO = :OBJETO",
                    {{"SUJEITO", s}, {"OBJETO", objeto}});
        } catch (const std::exception& e) {
            TratarExcecaoBanco("InserirPermissaoUsuarioFilial", e, objeto);
            continue;
        }
        LinhaPermissao l;
        l.PECODIGO = posicao;
        l.PEID = "F";
        l.PEUSUARIO = s;
        l.PEPERMISSAO = "S";
        l.PENOMECAMPO = ("Filial" + codigo + " - " + filiais->Fields(1).AsString().trimmed()).left(50);
        l.PENOMEOBJETO = objeto;
        InserePermissao(l);
    }
    filiais->Close();
}

void CriarPermissaoMenuPadrao(const QString& sujeito)
{
    TraceScope t("[TfmUsuario.CriarPermissaoMenuPadrao]");
    const QString s = SujeitoNormal(sujeito);
    bool completo = false;
    {
        ui::BusyCursor ampulheta;
        const QString resposta = MostraPergunta(
            QStringLiteral("Deseja adicionar os menus não listados ou sobrepor todos os menus existentes?"),
            {"Adicionar", "Sobrepor"});
        try {
            // Only the exact text "Sobrepor" deletes; with another answer the existing menu rows
            // stay and just the absent ones are added.
            if (resposta == "Sobrepor")
                Executa("delete from AUGC71PE where PEUSUARIO = :SUJEITO", {{"SUJEITO", s}});
            InserirPermissaoUsuarioFilial(s);
            // Read after the delete and the branch rebuild: an earlier snapshot would still list
            // the deleted rows, and Adiciona would skip them as present.
            PermissoesSujeito linhas(s);
            const auto& tabela = TabelaPermissaoMenuPadrao();
            for (const LinhaMenuPadrao& l : tabela) {
                if (l.id == "M" && l.permissao == "N") {
                    CriarNovaPermissaoMenu(linhas, l.objeto, l.legenda, l.id, l.tipo, l.pai);
                    continue;
                }
                // Leaving the loop relies on the table's order, with the menu rows ahead of the
                // others; a menu row placed later would be lost in this mode.
                if (ModoPersonalizado())
                    break;   // the personalised menu has no point-of-sale or automotive rows
                if (l.id == "C")
                    CriarNovaPermissaoMenu(linhas, l.objeto, l.legenda, l.id, l.tipo, l.pai);
                else
                    CriarNovaPermissaoMenuItem(linhas, l.objeto, l.legenda, l.id);
            }
            completo = true;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("CriarPermissaoMenuPadrao", e, s);
        }
    }
    // a run cut short by a failure already shows its error: it is not announced as a success
    if (completo)
        MostraAviso(QStringLiteral(R"(Estrutura de permissões criadas\Atualizadas com sucesso.)"));
}

void GarantePermissoesMenu(const QString& sujeito)
{
    TraceScope t("[TfmUsuario.GarantePermissoesMenu]");
    ui::BusyCursor ampulheta;
    PermissoesSujeito linhas(sujeito);
    // Taken once before the loop: the first "C" row added would otherwise make TemTipo true and
    // stop the remaining entries of the group.
    const bool semPontoVenda = !linhas.TemTipo("C");
    QHash<QString, bool> guardas;   // each guard judged on the rows the subject had before its group
    for (const EntradaGarantia& e : ListaGarantiaMenu()) {
        switch (e.regra) {
        case RegraGarantia::Sempre:
            break;
        case RegraGarantia::SemPontoVenda:
            if (!semPontoVenda)
                continue;
            break;
        case RegraGarantia::Guardada: {
            const QString guarda = QString::fromLatin1(e.guarda);
            // The first entry of a group settles the answer for the rest. Without the stored
            // value, adding miPrincRH would create the guard's own row and shut out miPrincRHCad
            // and the entries after it.
            if (!guardas.contains(guarda))
                guardas.insert(guarda, !linhas.TemObjeto(guarda));
            if (!guardas.value(guarda))
                continue;
            break;
        }
        case RegraGarantia::Filiais:
            if (!linhas.TemTipo("F"))
                InserirPermissaoUsuarioFilial(linhas.Sujeito());
            // This step has no object name, so it must not reach the insert below.
            continue;
        }
        const QString objeto = QString::fromLatin1(e.objeto);
        const QString legenda = e.legenda ? QString::fromUtf8(e.legenda) : LegendaPermissaoMenu(objeto);
        CriarNovaPermissaoMenuItem(linhas, objeto, legenda, QString::fromLatin1(e.id), e.numero);
    }
}

bool MenuImportarUsuario(const QString& destino)
{
    TraceScope t("[TfmUsuario.MenuImportarUsuario]");
    const QString alvo = SujeitoNormal(destino);
    const std::optional<QString> origem = ui::interaction().PromptText(
        QStringLiteral("Importar Perfil do Usuário"), QStringLiteral("Informe o nome do usuário/perfil a ser importado:"));
    if (!origem)
        return false;
    const QString fonte = SujeitoNormal(*origem);
    // copying a subject onto itself would delete its rows and then copy none
    if (fonte == alvo) {
        MostraAviso(QStringLiteral("O perfil de origem deve ser diferente do usuário/perfil de destino."));
        return false;
    }
    // upper() here and in the copy finds source rows stored in mixed case, which the other queries
    // would miss.
    if (Valor("select count(*) from AUGC71PE where upper(PEUSUARIO) = :ORIGEM", {{"ORIGEM", fonte}}).toInt() == 0) {
        MostraAviso(QStringLiteral("Usuário não encontrado!"));
        return false;
    }
    TdmGlobal& dm = *dmGlobal;
    // Pending work is committed first, so a rollback below undoes just this copy and not what came
    // before it.
    if (dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.CommitRetaining();
    else
        dm.IBTransaction1.StartTransaction();
    try {
        Consulta("delete from AUGC71PE where PEUSUARIO = :DESTINO", {{"DESTINO", alvo}})->ExecSQL();
        Consulta("insert into AUGC71PE (PEUSUARIO, PENOMEPAI, PEINDICE, PENATIVO, PECAMINHOCONFIGURACAO, PELOGIN,"
                 " PELINHAEXECUCAO, PETIPO, PEPERMISSAO, PENOMECAMPO, PENOMEOBJETO, PECODIGO, PEID)"
                 " select :DESTINO, PENOMEPAI, PEINDICE, PENATIVO, PECAMINHOCONFIGURACAO, PELOGIN, PELINHAEXECUCAO,"
                 " PETIPO, PEPERMISSAO, PENOMECAMPO, PENOMEOBJETO, PECODIGO, PEID from AUGC71PE"
                 " where upper(PEUSUARIO) = :ORIGEM",
                 {{"DESTINO", alvo}, {"ORIGEM", fonte}})
            ->ExecSQL();
        dm.IBTransaction1.CommitRetaining();
    } catch (const std::exception& e) {
        // Brings back the target's rows deleted above when the copy fails.
        dm.IBTransaction1.RollbackRetaining();
        TratarExcecaoBanco("MenuImportarUsuario", e, fonte + " -> " + alvo);
        MostraAviso(QStringLiteral("Falha ao Importar Perfil de Usuário") + "\n" + QString::fromUtf8(e.what()));
        return false;
    }
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
    return true;
}
