#pragma once
// The listings of the product centre: billing by manufacturer, sales orders by seller and the totals per code
// within the product group, registered in the dispatch.
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include <QString>

QString InstrucaoPorFabricante(const TFiltrosProdutoRelatorio& f);   // parameters DATAINI, DATAFIM
void CarregaDadosPorFabricante(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioPorFabricante(db::DataSet& consulta, db::DataSet& destino);

QString InstrucaoPedidoPorVendedor(const TFiltrosProdutoRelatorio& f);
void CarregaDadosPedidoPorVendedor(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioPedidoPorVendedor(const TFiltrosProdutoRelatorio& f, db::DataSet& consulta, db::DataSet& destino);

QString InstrucaoRelatorioPorCodigoTotalGrupo(const TFiltrosProdutoRelatorio& f);   // parameters DATAINI, DATAFIM
void CarregarDadosRelatorioPorCodigoTotalGrupo(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioCodigoTotalGrupo(db::DataSet& consulta, db::DataSet& destino);
