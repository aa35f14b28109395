#pragma once
// The procedure-based cost calculation (FmProdutoAquisicaoSP), chosen by EA.UGCALCULOCMVSP "S": an editable grid
// over the user's rows of ACEM14MCSP whose fields come from the table's own columns, and buttons that run the
// SPACEM14MCSP_ procedures row by row. The window holds no calculation rule of its own.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

namespace Ui { class TFmProdutoAquisicaoSP; }
class QAbstractButton;
class QMenu;
namespace ui { class DBGrid; }

class TFmProdutoAquisicaoSP final : public ui::Form {
public:
    explicit TFmProdutoAquisicaoSP(QWidget* parent = nullptr);
    ~TFmProdutoAquisicaoSP() override;

    db::Query quPesqCalc;
    QStringList TiposCalculo() const { return tipos_; }
    int TipoCalculo() const;   // the position of the chosen calculation type

    void btnNovoClick();
    void btnIncluirClick();
    void btnCalcularClick();
    void btnImprimirClick();      // "Carregar Cálculo"
    void btnSalvaCalcClick();
    void btnAtVendaClick();
    void btnAtCustoClick();
    void InserirNovoCalculo1Click();   // F10
    void MiInfoClick();                // F8
    void Abrir1Click();                // F6: the column actions
    void PreencheAcoes();              // one action row per editable column of the grid
    void btnAcaoClick();               // applies them to the rows
    void CarregaTodosOsCampos();
    QString GetFieldbyDisplay(const QString& rotulo) const;
    int RetornaColuna(const QString& campo) const;
    bool CampoContexto(const QString& campo) const { return contexto_.contains(campo.toUpper()); }
    QMenu& Popup();
    ui::DBGrid& Grade();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    // Runs the procedure on every row of the grid, each committed at once.
    bool ExecutaPorLinha(const QString& procedimento, bool comTipo);
public:
    void Reabre();
private:
    void AtualizaProdutos(QAbstractButton* botao, const QString& procedimento);
    void SetaMascaras();
    void ImportaDocumentoEntrada();
    std::unique_ptr<Ui::TFmProdutoAquisicaoSP> ui_;
    db::UpdateSQL usPesqCalc;
    QSet<QString> contexto_;
    QStringList tipos_;
    QMenu* popup_ = nullptr;
};
extern TFmProdutoAquisicaoSP* FmProdutoAquisicaoSP;
