#pragma once
// The stock and register reports of the product centre ("Por Código (Consumo)", "Itens Sem Movimento",
// "Alterações de Custo Médio (Log)", "Por Origem") and the inventory cost analysis, registered in the dispatch.
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include <QString>

QString InstrucaoPorCodigo(const TFiltrosProdutoRelatorio& f);   // parameters DATAINI, DATAFIM
void CarregaDadosPorCodigo(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioPorCodigo(const TFiltrosProdutoRelatorio& f, db::DataSet& consulta, db::DataSet& destino);

QString InstrucaoItensSemMovimento(const TFiltrosProdutoRelatorio& f);   // parameters DataIni, DataFim
void CarregaDadosItensSemMovimento(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioItensSemMovimento(db::DataSet& consulta, db::DataSet& destino);

QString InstrucaoItensLogCustos(const TFiltrosProdutoRelatorio& f);
void CarregaDadosItensLogCustos(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioItensLogCustos(db::DataSet& consulta, db::DataSet& destino);

// The origin is the box's position, 1 to 9; 0 when none is chosen.
int PosicaoOrigem(const QString& textoCaixa);
QString InstrucaoPorOrigem(const TFiltrosProdutoRelatorio& f);
void CarregaDadosPorOrigem(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioPorOrigem(db::DataSet& consulta, db::DataSet& destino);

void CarregaDadosAnaliseInventario(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
