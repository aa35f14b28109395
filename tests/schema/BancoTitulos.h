#pragma once
// A template per dialect with the receivable and payable objects of the catalogue in place (and the
// columns the yearly steps add before them), and a copy of it for each test.
#include "BancoEsquema.h"
#include <QString>
#include <QStringList>

namespace teste {

// What the yearly steps add before these creators run (their tables and columns belong to other steps).
void PrepararTitulos(schema::Esquema& e);
// The creators, in the order the steps call them.
void CriarObjetosTitulos(schema::Esquema& e);

class BancoTitulos : public BancoEsquema {
protected:
    void SetUp() override;
    // Rows of a query, each row's columns joined with '|'; numbers with two decimals.
    QStringList Linhas(const QString& sql);
    void Exec(const QString& sql) { copia->Exec(sql); }
    // The message of the server error a statement raises ("" when it succeeds).
    QString Erro(const QString& sql);
};

} // namespace teste
