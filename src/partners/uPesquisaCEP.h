#pragma once
// The postal-code search ("Pesquisa de CEP"): the own postal-code database on a connection of its own, or one
// of the two web services (company option USA_WEBSERVICECEP "R" / "V"), whose one answer is kept in memory.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>
#include <QKeyEvent>
#include <QWidget>

namespace Ui { class TfmPesquisaCEP; }
namespace db { class DataSet; class Database; class MemTable; class Query; }
namespace ui { class DBGrid; }

// The criteria of an own-database search (ordem: 0 CEP .. 4 UF, 5 Nenhuma; onde: 0 starting, 1 containing,
// 2 ending) and its statement; the typed values are written as quoted literals.
struct CriterioPesquisaCEP {
    QString cep, rua, bairro, cidade, uf;
    bool cepLocalidade = false;
    int ordem = 0, onde = 1;
};
QString MontaSQLPesquisaCEP(const CriterioPesquisaCEP& c);

class TfmPesquisaCEP final : public ui::Form {
public:
    explicit TfmPesquisaCEP(QWidget* parent = nullptr);
    ~TfmPesquisaCEP() override;

    // One search by the source in force; the answer (always empty) goes to the second status panel.
    QString Pesquisar(const QString& cep, const QString& rua, const QString& bairro, const QString& cidade,
                      const QString& uf);
    QString PesquisarViaCEP(const QString& cep, const QString& rua, const QString& bairro, const QString& cidade,
                            const QString& uf);
    QString PesquisarRepublicaVirtual(const QString& cep, const QString& rua, const QString& bairro,
                                      const QString& cidade, const QString& uf);
    void bbOkClick();
    void CaminhoBancoDados();          // "Caminho do Banco de Dados"
    CriterioPesquisaCEP Criterio() const;
    bool Conecta();                    // the own database; false after the message
    db::Query& quConsulta();
    db::MemTable& JvMemorDataCep();
    db::Database& dbCEP();
    ui::DBGrid& Grade();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    friend bool SelecionaCEP(QString&, QString&, QString&, QString&, QString&);
    QString PesquisarWeb(bool viaCep, const QString& cep, const QString& rua, const QString& bairro,
                         const QString& cidade, const QString& uf);
    struct Impl;
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmPesquisaCEP> ui_;
};
extern TfmPesquisaCEP* fmPesquisaCEP;

// True when confirmed: postal code, street, district, city and state of the chosen row (empty on an empty
// result); false and the texts untouched otherwise.
bool SelecionaCEP(QString& cep, QString& rua, QString& bairro, QString& cidade, QString& uf);
