#pragma once
// "Contagem": stock counts by location over the auxiliary module's three count datasets — the count, its
// successive counting passes and their counted products — with finishing, recounts, insertion by selection,
// group or supplier, the bar-code entry and the adjustment documents. The window holds no table of its own.
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TFmProdutoContagemLocal; }
namespace ui { class DBGrid; class DBLookupComboBox; }
namespace db { class Query; class MemTable; }
class QAction;
class QPushButton;

class TFmProdutoContagemLocal final : public ui::Form {
public:
    explicit TFmProdutoContagemLocal(QWidget* parent = nullptr);
    ~TFmProdutoContagemLocal() override;

    // ---- handlers, named as the window names them
    void sbAnteriorClick();
    void sbProximoClick();
    void sbUltimoClick();
    void sbPesquisaClick();
    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void bbVisualizarClick();
    void miFinalizarContagemClick();
    void NovaContagem(bool soDiferencas);
    void MiGerarAcertoClick();
    void miExcluirTodosItensClick();
    void AbrirContagemAutomatica1Click();
    void InserirPorSelecao();
    void InserirPorGrupo(bool porFornecedor);
    // The popup of the detail grid as the current detail and count leave it (computed when it opens).
    void AtualizaMenuDetalhes();
    // ---- the print
    void RelatorioNormal();
    void RelatorioDetalhes();
    void PrepararRelatorio(const QString& filtro);
    db::MemTable& Totais();

    // ---- what tests and the adjustment read
    ui::DBGrid& GradeDetalhes();
    ui::DBGrid& GradeItens();
    ui::DBLookupComboBox& OpEntrada();
    ui::DBLookupComboBox& OpSaida();
    QAction& Acao(const char* nome);
    QPushButton& Botao(const char* nome);
    bool Ocupada() const { return ocupada_; }

protected:
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    friend struct OcupaContagem;
    void Bloqueia(bool bloquear);
    void LeMemoriaOperacoes();
    void GravaMemoriaOperacoes();
    void TituloClick(ui::DBGrid& grade, int coluna);
    std::unique_ptr<Ui::TFmProdutoContagemLocal> ui_;
    std::unique_ptr<db::Query> quOpEntrada, quOpSaida;
    std::unique_ptr<db::MemTable> jvmdContIT;
    bool ocupada_ = false;
};
extern TFmProdutoContagemLocal* FmProdutoContagemLocal;

// Finishing a count detail without the window: every item's comparison stock frozen and the detail set to "F"
// (the question is the caller's). False when the detail is not open ("Contagem já finalizada" shown).
bool FinalizarDetalheContagem();
