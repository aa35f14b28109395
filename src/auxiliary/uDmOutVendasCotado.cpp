// The quoted-but-not-sold items (AVEC85LX): products quoted while an order was typed and items of orders that
// were deleted or merged away, with the justification of the lost sale. Rows are written elsewhere; here they
// are read and justified.
#include "auxiliary/uDataOutRegistros.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCamposInterno.h"
#include "core/uDrvDev.h"
#include "core/uSessao.h"

namespace {

using F = db::FieldType;

const char* const cotSelecao =
    "select lx.*, ve.DATA_EMISSAO as DATA_EMISSAO_1, ve.CODIGO_VENDEDOR, cl.NOME, pr.DESCRICAO, pr.COD_CURVA_ABC\n"
    "from AVEC85LX lx\n"
    "left join AVEC8501 ve on ve.NUMERO_PEDIDO = lx.NUMERO_PEDIDO\n"
    "left join AUGC0301 cl on cl.CODIGO_CLIENTE = ve.CODIGO_CLIENTE\n"
    "left join ACEC1101 pr on pr.CODIGO = lx.CODIGO\n";

} // namespace

const QStringList& JustificativasVendasCotado()
{
    static const QStringList textos{QStringLiteral("Preço"), QStringLiteral("Estoque"), QStringLiteral("Consulta")};
    return textos;
}

TJanelaVendaImagemDetalhe& JanelaVendaImagemDetalhe()
{
    static TJanelaVendaImagemDetalhe j;
    return j;
}

void AposGravarVendasCotado()
{
    if (dmGlobal->ParamEmpresa("VE2MEDIDAS") != "I")
        return;
    if (JanelaVendaImagemDetalhe().Existe && JanelaVendaImagemDetalhe().Existe())
        MostraVendaItemCorrenteOut(false);
}

void MostraVendaItemCorrenteOut(bool criar)
{
    TJanelaVendaImagemDetalhe& j = JanelaVendaImagemDetalhe();
    if (j.MostrarVendaItemCorrente)
        j.MostrarVendaItemCorrente(criar);
    else
        Log("[MostrarVendaItemCorrente]", "TfmVendasImagemDetalhe não disponível neste módulo");
}

void TdmOut::LigaVendasCotado()
{
    ConectaQueryOut(quVendasCotado);
    quVendasCotado.SetSQLText(QString(cotSelecao) + "where lx.NUMERO_PEDIDO is null");
    const QStringList colunas = DeclaraCamposOut(
        quVendasCotado, {{"CODIGO", F::ftString, 11, "Código Produto"},
                         {"COD", F::ftInteger, 0, "Sequência"},
                         {"NUMERO_PEDIDO", F::ftString, 20, "Nº Pedido"},
                         {"LXID", F::ftString, 1, "ID"},
                         {"DATA_EMISSAO", F::ftDateTime, 0, "Data Emissão"},
                         {"LXHORA", F::ftDateTime, 0, "Hora"},
                         {"QUANTIDADE", F::ftFloat, 0, "Qtde."},
                         {"VALOR", F::ftFloat, 0, "Valor", "###,###,##0.00"},
                         {"TOTAL_UNIT", F::ftFloat, 0, "Valor Total", "###,###,##0.00"},
                         {"DESCONTO", F::ftFloat, 0, "% Desconto"},
                         {"IPI", F::ftFloat, 0, "% IPI"},
                         {"ICMS", F::ftFloat, 0, "% ICMS"},
                         {"OBS", F::ftString, 25, "Observação"},
                         {"FOCODIGOVENDEDOR", F::ftString, 5, "Código Vendedor"},
                         {"CLCODIGO", F::ftString, 5, "Código CLiente"},
                         {"OPERADOR", F::ftString, 20, "Operador"},
                         {"OFCODIGO", F::ftString, 5, "Código da Operação"},
                         {"TVCODIGO", F::ftString, 2, "Código da Tabela de Vencimento"},
                         {"GRCODIGO", F::ftString, 3, "Código Grupo"},
                         {"LECODIGO", F::ftString, 3, "Código Local"},
                         {"AOCODIGO", F::ftInteger, 0, "Código OS"},
                         {"ASCODIGO", F::ftInteger, 0, "Código Situação"},
                         {"VEITCOMISSAO", F::ftFloat, 0, "Comissão Item"},
                         {"VEITNUMEROSERIE", F::ftString, 30, "Número Série"},
                         {"VEITUNIDADE", F::ftString, 2, "Un. Med."},
                         {"VEITMEDIDAINF1", F::ftFloat, 0, "Medida 1"},
                         {"VEITMEDIDAINF2", F::ftFloat, 0, "Medida 2"},
                         {"VEITINFORMACAO", F::ftString, 100, "Informação"},
                         {"BAIXA", F::ftString, 1},
                         {"AUX2", F::ftFloat},
                         {"AUX3", F::ftFloat},
                         {"AUX4", F::ftFloat},
                         {"AUX5", F::ftFloat},
                         {"AUX6", F::ftFloat}});
    for (const QString& c : DeclaraCamposOut(quVendasCotado, {{"DATA_EMISSAO_1", F::ftDateTime, 0, "Data Emissão"},
                                                             {"CODIGO_VENDEDOR", F::ftString, 5, "Vendedor"},
                                                             {"NOME", F::ftString, 60, "Cliente"},
                                                             {"DESCRICAO", F::ftString, 40, "Descrição"},
                                                             {"COD_CURVA_ABC", F::ftString, 1, "Curva ABC"}}))
        quVendasCotado.FieldByName(c).ReadOnly = true;
    quVendasCotado.FieldByName("NUMERO_PEDIDO").Alignment = Qt::AlignRight;
    LigaGravacaoColunas(quVendasCotado, usVendasCotado, "AVEC85LX", colunas, {"COD", "CODIGO", "NUMERO_PEDIDO"});
    usVendasCotado.RefreshSQL = {QString(cotSelecao) +
                                 "where lx.COD = :COD and lx.CODIGO = :CODIGO and lx.NUMERO_PEDIDO = :NUMERO_PEDIDO"};
    DeclararQuery(quVendasCotado, {.aposGravar = [](db::DataSet&) { AposGravarVendasCotado(); }});
    quVendasCotado.OnNewRecord = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "ONNEWRECORD"); };
    quVendasCotado.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    // rows are never created here
    quVendasCotado.AfterInsert = [](db::DataSet& ds) { ds.Cancel(); };
    auto total = [](db::Field& f) {
        db::DataSet& ds = f.Owner();
        ds.FieldByName("TOTAL_UNIT")
            .SetAsFloat(Trunc3Casas(ds.FieldByName("QUANTIDADE").AsFloat() * ds.FieldByName("VALOR").AsFloat()));
    };
    quVendasCotado.FieldByName("QUANTIDADE").OnChange = total;
    quVendasCotado.FieldByName("VALOR").OnChange = total;
}
