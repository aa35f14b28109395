#pragma once
// "Pesquisa de Produto" (fmProdutoAplicacao): the product search of companies that sell by application
// (PRAPLICACAO "S"): by manufacturer code, code, description or maker, or by product type, model and year of
// the applications, with bands, locations, free filters and the similar products of the row. Modal, created
// by its entry points and freed when they return.
#include "catalogue/uProdutoAplicacaoSQL.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TfmProdutoAplicacao; }
namespace ui { class DBGrid; }
class QAction;
class QLabel;
class QMenu;

class TfmProdutoAplicacao final : public ui::Form {
public:
    explicit TfmProdutoAplicacao(QWidget* parent = nullptr);
    ~TfmProdutoAplicacao() override;
    Ui::TfmProdutoAplicacao& Tela() { return *ui_; }

    db::Transaction trLeitura;   // the free conditions run here
    db::Query quPesquisa, quSimilares;

    // Fills the criteria from the controls, builds the statement and opens the result.
    void PesquisarProdutoAplicacao(db::Query& query);
    CriteriosAplicacao Criterios() const;
    void bbLimparClick();
    void PesquisaSimilares();
    void RecuperaUltimaPesquisa();     // F11
    bool PesquisaFeita() const { return pesquisou_; }
    ui::DBGrid& GradeResultado();      // the grid bound to the result
    void dbgdPorAplicDblClick();
    void InserirProdutoCorrenteAplicacao();   // "Inserir Item Cotado"
    void InserirOrdemCompra();                // "Inserir Ordem Compra"
    QMenu& Popup();
    QWidget* PrimeiroFoco();                  // the entry that takes the focus when the window shows
    void AlternaCorRotulo(QLabel* rotulo);    // a double click on a caption in screen-customisation mode
    void SaiFabricante();                     // leaving "Fabricante" of the application group
    void SaiMarca();                          // leaving "Marca/Montadora"
    void SaiModelo();                         // leaving "Modelo"
    void ReordenaAplicacao(int coluna);       // the title click of the grid "Por Aplicação"

protected:
    bool FormKeyDown(QKeyEvent* event) override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void CarregaListas();
    void MontaGrades();
    std::unique_ptr<Ui::TfmProdutoAplicacao> ui_;
    void MontaPopup();
    bool pesquisou_ = false;
    QMenu* popup_ = nullptr;
    QAction* acLocal_ = nullptr;
    QAction* acMovimento_ = nullptr;
    QAction* acImagem_ = nullptr;
};
extern TfmProdutoAplicacao* fmProdutoAplicacao;

// One product: true with its code and description when a result row was confirmed; the arguments are kept
// otherwise. "SERVIÇO" ticks "Apenas Serviço"; "AUTOMÁTICA" searches the manufacturer code at once.
bool SelecionaProdutoAplicacao(QString& codigo, QString& descricao);
// Several products: the lists emptied, then filled with the selected rows' codes and descriptions.
bool SelecionaMultiplosProdutoAplicacao(QStringList& codigos, QStringList& descricoes);
// The products that share a manufacturer code; true when one was confirmed.
bool MostrarSimilaridadeProduto(const QString& codigoFabricante);
