// Freight packagings: boxes with their outer measures, cubic weight, own weight and price.
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCampos.h"
#include "core/uDataMod.h"
#include "core/uDrvDev.h"

void TdmOut::LigaEmbalagens()
{
    using F = db::FieldType;
    ConectaOut({&quEmbalagens});
    quEmbalagens.SetSQLText("Select * from Embalagens");
    const char* medida = "###,###,##0.00##";
    const QStringList colunas = DeclaraCamposOut(
        quEmbalagens, {{"CODIGO", F::ftInteger, 0, "Código"},
                       {"DESCRICAO", F::ftString, 40, "Descrição"},
                       {"ALTURA", F::ftFloat, 0, "Altura", medida},
                       {"LARGURA", F::ftFloat, 0, "Largura", medida},
                       {"COMPRIMENTO", F::ftFloat, 0, "Comprimento", medida},
                       {"PESO_CUBICO", F::ftFloat, 0, "Peso Cúbico", medida},
                       {"PESO_CAIXA", F::ftFloat, 0, "Peso Caixa", medida},
                       {"PRECO", F::ftFloat, 0, "Preço", "###,###,##0.00"}});
    LigaGravacaoColunas(quEmbalagens, usEmbalagens, "EMBALAGENS", colunas, {"CODIGO"});
    DeclararQuery(quEmbalagens, {.aposGravar = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); },
                                 .aposExcluir = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); }});
    quEmbalagens.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        ds.FieldByName("CODIGO").SetAsInteger(dmGlobal->MaximoDado("CODIGO", "EMBALAGENS", {}, {}) + 1);
        TdmGlobal::ZerarFloatField(ds);
    };
    // another station may have taken the number shown
    NumeraNaGravacaoOut(quEmbalagens, "CODIGO", "EMBALAGENS");
}
