// Atualizacao2013: the frame, and the guarded blocks that follow the stock-write-off operations (average cost,
// product validity, the insert stamps of the analytical accounts and of the cost centres, the unit index, the
// NF-e emission form) and the receivables' base-date procedure. The rows are in Passo2013Dados.cpp.
#include "PassosAnuais.h"
#include "Atualizacao.h"
#include "Passo2012.h"
#include "schema/catalogue/custo_medio.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/catalogue/valores_baixados.h"
#include <QString>

namespace schema::anual {

void BlocoCustoMedio2013(Esquema& e)
{
    if (!e.ExisteProcedure("SPCUSTOMEDIO"))
        CriarSTPSPCUSTOMEDIO(e);
}

void BlocoValidadeProduto2013(Esquema& e)
{
    if (e.VerificaExistenciaTabelaCampo("ACEC1101", "PRVALIDADE"))
        return;
    e.CriarCampoTabela("ACEC1101", "PRVALIDADE INTEGER");
    CriarSTPBalancoGeral(e);
}

void BlocoInseridoAUGC3701(Esquema& e)
{
    if (e.ExisteTrigger("TR_AUGC3701UGINSERIDO", "AUGC3701"))
        return;
    const QString agora = e.iDialetoDB() == 3 ? "CURRENT_TIMESTAMP" : "'now'";
    if (e.CriarTrigger("TR_AUGC3701UGINSERIDO", "AUGC3701",
                       "IF (NEW.UGINSERIDO IS NULL) THEN NEW.UGINSERIDO = " + agora + ";", "BEFORE INSERT POSITION 0"))
        e.MostraAviso("Trigger criado TR_AUGC3701UGINSERIDO!");
}

void BlocoIndiceUnidade(Esquema& e)
{
    if (e.VerificaExistenciaTabelaIndex("UNMED", "UNMEDUMVISUALIZAX"))
        return;
    if (e.ExecutaSQL("CREATE ASC INDEX UNMEDUMVISUALIZAX ON UNMED (DESCRICAO)"))
        e.CommitRetaining();
}

// Only the master user may rebuild the balance procedure; another user's run leaves the column to a later
// forced run by the master.
void BlocoFormaEmissaoNFe(Esquema& e)
{
    if (e.VerificaExistenciaTabelaCampo("ACEM1401", "MENFEFORMAEMISSAO") || !e.UsuarioMestre())
        return;
    CriarSTPBalancoGeral(e);
    e.CommitRetaining();
    e.CriarCampoTabela("ACEM1401", "MENFEFORMAEMISSAO VARCHAR(1)");
}

void BlocoCarimbosAUGC19CC(Esquema& e)
{
    if (e.ExisteTrigger("TR_CCMODIFICASALVO", "AUGC19CC"))
        return;
    e.CriarCampoTabela("AUGC19CC", "UGMODIFICADO TIMESTAMP");
    e.CriarCampoTabela("AUGC19CC", "UGINSERIDO TIMESTAMP");
    e.CommitRetaining();
    const bool modificado = e.CriarTrigger("TR_CCMODIFICASALVO", "AUGC19CC", "NEW.UGMODIFICADO = CURRENT_TIMESTAMP;",
                                           "BEFORE UPDATE POSITION 0");
    const bool inserido = e.CriarTrigger(
        "TR_AUGC19CCUGINSERIDO", "AUGC19CC",
        "IF (NEW.UGINSERIDO IS NULL) THEN NEW.UGINSERIDO = CURRENT_TIMESTAMP;"
        " IF (NEW.UGMODIFICADO IS NULL) THEN NEW.UGMODIFICADO = CURRENT_TIMESTAMP;",
        "BEFORE INSERT POSITION 0");
    if (modificado && inserido)
        e.MostraAviso("Triggers do AUGC19CC criadas!");
}

void BlocoDataBaseRecebimentos(Esquema& e)
{
    if (!e.ExisteProcedure("SP_ACRC5001_DATABASE"))
        CriaSPDataBase(e);
}

void Atualizacao2013(Esquema& e, bool force)
{
    Rastro r(e, "Atualizacao2013");
    if (!force && e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA_2013, CAMPO_SENTINELA_2013))
        return;
    e.Andamento(passo2012::TEXTO_ANDAMENTO);
    AplicarEmGrupos(e, Acoes2013());
}

// The step tests its sentinel itself (after the trace), so its gate stays open.
const DefinePasso registro2013{"Atualizacao2013", &Atualizacao2013, {}, [](Esquema&) { return true; }};

} // namespace schema::anual
