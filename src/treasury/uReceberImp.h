#pragma once
// The list of receivable instalments ("Relatório de Contas a Receber"): one title, or every open and partly
// paid title, two lines per instalment with the estimated interest and the totals.
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QDate>
#include <QString>

class TqrReceberImpressao final : public report::Report {
public:
    TqrReceberImpressao();
    // One instalment (its document, customer, branch and sequence) with an empty subtitle, or, for an empty
    // document, the open titles under "Documentos em Aberto".
    void Seleciona(const QString& documento, const QString& cliente, const QString& filial, int sequencia);
    db::Query quRelatorio;
    QDate dReferencia = QDate::currentDate();   // of the estimated interest
    QString Subtitulo() const;
    // The situation as the list prints it (codes it does not list print empty).
    static QString TextoSituacao(const QString& codigo);

private:
    report::ReportObject* subtitulo_ = nullptr;
    double juros_ = 0;
};

// Previews the list of one title.
void ImprimeContasReceber(const QString& documento, const QString& cliente, const QString& filial, int sequencia);
// Previews the list of every open title.
void ImprimeContasReceberAbertas();
