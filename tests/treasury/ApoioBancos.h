#pragma once
// The bank register's tests: bank accounts written straight into AUGC0901 (the record "S1" of a Santander
// account and the clean records of other banks), the company's switch of the settings checks, and the marks
// and error lists of the register window.
#include "BancoTesouraria.h"
#include "platform/db/Query.h"
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <vector>

class TfmBanco;

namespace apoio_bancos {

inline QString u(const char* s) { return QString::fromUtf8(s); }

using Registro = std::vector<QPair<QString, QVariant>>;   // a null QVariant writes null

// The Santander account of the cases.
Registro S1();
// The record with the columns changed (or added).
Registro Com(Registro r, std::initializer_list<QPair<QString, QVariant>> mudancas);
Registro BB();        // clean for its slip check
Registro Sicredi();   // clean for its slip check

} // namespace apoio_bancos

class ContasBanco : public BancoTesouraria {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    void Insere(const apoio_bancos::Registro& r);
    // UGBOLETODIFERENTE of the company, the record reread.
    void Opcao(const QString& valor);
    // The plain query of the accounts, on its first row.
    db::Query& Contas();
    // The register as its menu item opens it.
    TfmBanco& AbreJanela();
    // The lines of an error list (tag 5 or 6) and the columns whose controls of that page are red.
    QStringList Linhas(int tag);
    QStringList Vermelhos(int tag);
    std::unique_ptr<db::Query> contas;
};
