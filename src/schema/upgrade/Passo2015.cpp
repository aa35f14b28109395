// Atualizacao2015: the frame, and the guarded blocks of the fiscal price list, the lots' document date and the
// stock-location key of the stock balances. The rows are in Passo2015Dados.cpp.
#include "PassosAnuais.h"
#include "PassosAnuaisInterno.h"
#include "Atualizacao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QString>
#include <QStringList>
#include <exception>

namespace schema::anual {

namespace {
constexpr const char* TAG_2015 = "Atualizacao2015";
constexpr const char* DROP_PK_ACEC11BL = "ALTER TABLE ACEC11BL DROP CONSTRAINT PK_ACEC11BL";
constexpr const char* ADD_PK_ACEC11BL =
    "ALTER TABLE ACEC11BL ADD CONSTRAINT PK_ACEC11BL PRIMARY KEY (BLLOCAL, BLCODIGOPRODUTO, BLDATA, LECODIGO)";
void LerTodasAsLinhas(Esquema& e, const QString& tabela)
{
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText("SELECT COUNT(*) FROM " + tabela);
        q.Open();
        q.Close();
    } catch (const std::exception&) {
    }
}
} // namespace

void BlocoPautaFiscal(Esquema& e)
{
    if (!e.VerificaExistenciaTabelaCampo("ACEC11PF", {}) || e.VerificaExistenciaTabelaCampo("ACEC11PF", "PFFILIAL"))
        return;
    e.CriarDescriptionCampoTabela(
        "ACEC11PF", {},
        "Pauta Fiscal do Produto por Estado\\Desconto do Produto por estado\\Desconto X Produto X Tipo Vendedor");
    e.CriarDescriptionCampoTabela(
        "ACEC11PF", "PFID",
        "Tipo de Registro: PF:Pauta Fiscal;D:Desconto por estado;DV:Desconto X Produto X Tipo Vendedor X Filial;");
}

bool BlocoDataDocumentoNSPendente(Esquema& e)
{
    return ColunaComPreenchimentoPendente(e, LinhaDoBloco(Acoes2015(), "BlocoDataDocumentoNS"));
}

// The fill raises on its own failures; here it ends the block only, and the next connection tries again.
void BlocoDataDocumentoNS(Esquema& e)
{
    ColunaComPreenchimento(e, LinhaDoBloco(Acoes2015(), "BlocoDataDocumentoNS"), FILL_MEDATA, TAG_2015);
}

// Pending while the key does not hold the location, so a rebuild the server refused is tried again.
bool BlocoChaveLocalEstoquePendente(Esquema& e)
{
    if (!e.VerificaExistenciaTabelaCampo("ACEC11BL", {}))
        return false;
    if (!e.VerificaExistenciaTabelaCampo("ACEC11BL", "LECODIGO"))
        return true;
    return !e.ColunasDaChave("ACEC11BL", "PK_ACEC11BL").contains("LECODIGO", Qt::CaseInsensitive);
}

void BlocoChaveLocalEstoque(Esquema& e)
{
    if (!BlocoChaveLocalEstoquePendente(e))
        return;
    const Acao& bloco = LinhaDoBloco(Acoes2015(), "BlocoChaveLocalEstoque");
    e.CriarCampoTabela(bloco.tabela, bloco.definicao, bloco.descricao);
    if (!e.VerificaExistenciaTabelaCampo("ACEC11BL", "LECODIGO"))
        return;
    e.ExecutaSQLComita("UPDATE ACEC11BL SET LECODIGO = '000' WHERE LECODIGO IS NULL");
    // Firebird 3 keeps its system tables read-only: the column is made NOT NULL by its own statement
    e.ExecutaSQLComita("ALTER TABLE ACEC11BL ALTER LECODIGO SET NOT NULL");
    // The server builds a key over every version of a row, and the versions from before the fill (without a
    // location) stay while a transaction older than the fill is open: a commit-retaining keeps the main one's
    // context, so it ends here, and a read collects them. Another station's open transaction keeps them too;
    // the key is then refused and tried again at the next connection.
    auto* principal = e.Ctx().IBTransaction1;
    if (principal->InTransaction()) {
        principal->Commit();
        principal->StartTransaction();
    }
    LerTodasAsLinhas(e, "ACEC11BL");
    const bool temChave = !e.ColunasDaChave("ACEC11BL", "PK_ACEC11BL").isEmpty();
    bool ok = (!temChave || e.ExecutaSQL(DROP_PK_ACEC11BL)) && e.ExecutaSQL(ADD_PK_ACEC11BL);
    if (ok) {
        try {
            e.CommitRetaining();     // the server checks the new key here
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& ex) {
            e.TratarExcecaoBanco("ExecutaSQL", &ex, ADD_PK_ACEC11BL);
            ok = false;
        }
    }
    if (ok)
        return;
    try {
        if (e.Ctx().IBTransaction1->InTransaction())
            e.Ctx().IBTransaction1->RollbackRetaining();     // the old key stays
    } catch (...) {
    }
    e.DescartarCatalogo();
    e.MostraAviso(QStringList{"Não foi possível atualizar Chave Primária da Tabela ACEC11BL", "Favor executar comandos:",
                              DROP_PK_ACEC11BL, ADD_PK_ACEC11BL}
                      .join('\n'));
    if (!InstalacaoDoFabricante(e) && e.Ctx().LogWeb)
        e.Ctx().LogWeb("Atualizacao", "Erro PK ACEC11BL", 0);
}

void Atualizacao2015(Esquema& e, bool force)
{
    Rastro r(e, TAG_2015);
    const auto& acoes = Acoes2015();
    if (!force && e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA_2015, CAMPO_SENTINELA_2015)) {
        AplicarPendentes(e, acoes);
        return;
    }
    Aplicar(e, acoes);
}

namespace {
// The step tests its sentinel itself, so that it traces also when it has nothing to do.
const DefinePasso registro2015{"Atualizacao2015", &Atualizacao2015, {}, [](Esquema&) { return true; },
                               [](Esquema& e) { return Pendente(e, Acoes2015()); }};
} // namespace

} // namespace schema::anual
