#pragma once
// "Detalhes das Contagens": count details found by date, code and position, their items printed with one block
// of totals over them.
#include "platform/ui/Form.h"
#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace Ui { class TfmProdutoContagemLocalImp; }
namespace db { class Query; class MemTable; }

struct FiltroDetalhesContagem {
    QDate inicio, fim;              // written back with their defaults
    bool intervalo = false;
    QString detalheIni, detalheFim; // written back with their defaults
    QString lista;                  // whole numbers, quoted or not, separated by commas
    QString posicionamento;
};

// The found details into the query (every value bound), ordered by CTDTCODIGO; their codes. A list entry that is
// not a whole number: "Código de detalhe inválido: " + the entry and nothing searched; nothing found: "Não há
// registros com estes filtros.".
QList<int> PesquisarDetalhesContagem(FiltroDetalhesContagem& f, db::Query& q);

class TfmProdutoContagemLocalImp final : public ui::Form {
public:
    explicit TfmProdutoContagemLocalImp(QWidget* parent = nullptr);
    ~TfmProdutoContagemLocalImp() override;
    void bbPesquisarClick();
    void bbVisualizarClick();
    void sbDetalhesClick();
    void ckDetalhesIntervaloClick();
    FiltroDetalhesContagem Filtro() const;
    QList<int> encontrados;
    Ui::TfmProdutoContagemLocalImp& Tela() { return *ui_; }

protected:
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmProdutoContagemLocalImp> ui_;
    std::unique_ptr<db::Query> quDetalheEncont, quRelatorio;
    std::unique_ptr<db::MemTable> jvmdTotalizador;
};
extern TfmProdutoContagemLocalImp* fmProdutoContagemLocalImp;

// Creates the window on first use and shows it (non-modal, on top); freed on close.
void AbreDetalhesContagem();
