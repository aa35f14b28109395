#pragma once
// The billing reports of the product centre: daily billing paired with its receivables, month by month and the
// sellers' goals. Plain functions over the filter state and the result tables, registered in the dispatch.
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include <QString>
#include <vector>

namespace ui { class DBGrid; }

// ---- "Faturamento > Mês a Mês"

QString InstrucaoMesAMes(const TFiltrosProdutoRelatorio& f);
// Whole months of the period: the day span over 30.4375, truncated, plus 1.
int MesesDoPeriodo(const QDate& de, const QDate& ate);
void CarregaDadosMesAMes(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioMesAMes(db::DataSet& consulta, int meses, db::DataSet& destino);

// ---- "Relatório de Metas"

QString InstrucaoRelatorioMetas(const TFiltrosProdutoRelatorio& f);   // parameters DATAINI, DATAFIM
void CarregaDadosRelatorioMetas(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioMetas(db::DataSet& consulta, db::DataSet& destino);

// ---- "Faturamento > Diário com Contas a Receber"

// A document's summed financial cost, sale value and cost.
struct TTotais {
    QString Documento;
    double TotCs = 0, VlrVenda = 0, VlrCusto = 0;
};
// The item table's 26 fields with their widths and formats, the listing table and its grid.
void DefineFatDiarioComContasReceb(db::MemTable& itens, db::MemTable& tela, ui::DBGrid& grade);
QString InstrucaoDiarioNFContasReceber(const TFiltrosProdutoRelatorio& f);
// A document's instalments: parameters FILIAL, CLIENTE, DOCUMENTO, OPERACAO, SERIE.
QString InstrucaoParcelasDiarioNF();
void CarregaDadosDiarioNFContasReceber(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioDiarioNFContasReceber(const TFiltrosProdutoRelatorio& f, db::DataSet& consulta,
                                          TResultadosProdutoRelatorio& r);
void DesenhaRelatorioDiarioNFComContasReceb(const TFiltrosProdutoRelatorio& f, db::DataSet& itens, db::MemTable& tela);
// The instalment text: the amount right-aligned to at least 10 characters, never cut, two blanks, "dd/MM/yy".
QString TextoParcelaDiario(double valor, const QDate& vencimento);
// The totals of the last run, by document.
const std::vector<TTotais>& TotaisDiarioNF();
