#pragma once
// The totals of a count detail compared with the book stock, in quantity, at average cost and at sale price,
// written as texts into one row of the summary table that the count prints read.
#include <QList>
#include <QString>

namespace db { class MemTable; }

// The summary table's text fields (PRODCAD … CTPOSICIONAMENTO), declared and opened empty.
void CriaTabelaTotaisContagem(db::MemTable& tabela);
// One row appended for count K and detail T; false (with the message) when the totals cannot be read.
bool CalcularContagemBalanco(int contagem, int detalhe, db::MemTable& tabela);
// The field names of the summary table, in order.
const QStringList& CamposTotaisContagem();
// The twin over the found details of the details window: PRODCONT the rows processed, ITENSCOMDIF the distinct
// products with a difference over them; the table (VENDADIFERENCA, RESERVADO, CTPOSIONAMENTO) emptied first.
bool CalcularDetalhesContagem(const QList<int>& detalhes, db::MemTable& tabela);
const QStringList& CamposTotaisDetalhes();
