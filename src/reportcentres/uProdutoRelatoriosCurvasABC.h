#pragma once
// The ABC curves of the product centre ranked per partner, product group and economic group, the three-level
// customer curve and the discount ranking: plain functions over the filter state and the result tables, each
// loader registered in the centre's dispatch.
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include <QString>
#include <vector>

namespace ui { class DBGrid; }

// ---- "Curva ABC > Por Cliente", "Por Fornecedor", "Por Vendedor", "Por Fabricante", "Por Grupo"

struct InstrucoesCurvaParceiro {
    QString total, detalhe;
};
InstrucoesCurvaParceiro InstrucoesCurvaABCPorClienteFornecedor(const TFiltrosProdutoRelatorio& f);
void CarregaDadosCurvaABCPorClienteFornecedor(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioCurvaABCPorClienteFornecedor(const TFiltrosProdutoRelatorio& f, db::DataSet& consulta,
                                                 double totalGeral, db::DataSet& destino);
// Appends "TOTAL" when the class is not blank, then writes the totals of columns 1 to 22 ("###,###,##0.00")
// into the current row: columns 7 to 10 not for "Curva ABC > Por Cliente", column 11 only with the flag.
void TotalizarCurva(const TFiltrosProdutoRelatorio& f, db::DataSet& tabela, const QString& classe, bool flag,
                    const std::vector<double>& totais);

// ---- "Curva ABC > Grupo Econômico"

// The fields of mtCurvaAbcGrpEco and the columns and painting of its grid.
void DefineCurvaAbcGrpEco(db::MemTable& tabela, ui::DBGrid& grade);
QString InstrucaoCurvaABCGrupoEco(const TFiltrosProdutoRelatorio& f);
void CarregaDadosCurvaABCGrupoEco(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioCurvaABCGrupoEco(const TFiltrosProdutoRelatorio& f, db::DataSet& consulta, double totalGeral,
                                     db::MemTable& tabela);
void TotalizarCurvaJvMt(db::MemTable& tabela, const QString& classe, const std::vector<double>& numeros,
                        bool flag = false);

// ---- "Curva ABC > Em 3 Níveis"

struct InstrucoesCurva3Niveis {
    QString total, clientes, produtos, resumo;   // produtos: %1 takes the restriction to one customer
};
InstrucoesCurva3Niveis InstrucoesCurvaABC3Niveis(const TFiltrosProdutoRelatorio& f);
void CarregaDadosCurvaABC3Niveis(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);

// ---- "Por Percentual de Desconto"

QString InstrucaoCurvaABCPercentualDesconto(const TFiltrosProdutoRelatorio& f);
void CarregaDadosCurvaABCPercentualDesconto(const TFiltrosProdutoRelatorio& f, TResultadosProdutoRelatorio& r);
void MontarRelatorioCurvaABCPercentualDesconto(const TFiltrosProdutoRelatorio& f, db::DataSet& consulta,
                                               double totalPonderado, db::DataSet& destino);
