#pragma once
// The shared grid and pick-list window: its opener binds the grid to a dataset (or fills the window's own
// memory table), sets the kind and the mode flags, and shows it; keys, column buttons, double clicks,
// colours, layout names and release then follow the kind (search/uPesquisaTipos.h).
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include "search/uPesquisaTipos.h"
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QEvent;
class QKeyEvent;
class QMenu;
class QObject;
namespace db {
class DataSet;
}
namespace ui {
class DBGrid;
class StatusPanels;
struct GridColumn;
struct CellStyle;
}
namespace Ui {
class TfmPesquisa;
}

class TfmPesquisa;
extern TfmPesquisa* fmPesquisa;

class TfmPesquisa final : public ui::Form {
public:
    explicit TfmPesquisa(QWidget* parent = nullptr);
    ~TfmPesquisa() override;   // FormDestroy

    // ---- public state (zero or empty at creation)
    QPointer<QWidget> fmChamador;
    QString SQLOriginal;
    TTipoPesquisaDinamica tpdTipoCorrente = tpdComposicaoGenerica;
    bool bLancamentosEPP = false, bLancamentosISS = false, bDescontoEmitente = false, bMovimentoRamo = false,
         bFornecedorXProduto = false, bProdutoXFornecedor = false, bFaixaPreco = false;
    QString VinculoCategoria, VinculoCodigo, ProdutoNS, NomeTipo;
    int OrdemServicoNS = 0, ContratoNS = 0, ItemNS = 0;
    double QuantidadeCompra = 0;
    int CompraCodigo = 0, CompraSequencia = 0;
    int CompraParametro = 0;   // the fifth value of AbreCompraItemFilial, kept for the calling package
    QString ArquivoGrade;
    int Tag = 0;
    // The show steps (saved column file, window layout, reopening) skipped, as a list that sets its own
    // columns needs.
    bool bSemPassosAoMostrar = false;

    // ---- components
    ui::DBGrid* dbgdPesquisa = nullptr;
    ui::StatusPanels* stInformacao = nullptr;
    QMenu* puSeleciona = nullptr;
    QMenu* PopupMenu = nullptr;    // the grid's popup menu (puSeleciona or the opener's)
    bool PopupPesq = false;        // the grid's popup is the search grids' puPesq
    bool PopupGeral = false;       // the grid's popup is the data module's puGeral
    QAction* miSelecionar = nullptr;
    QAction* MiNulo = nullptr;
    db::MemTable JvMdGeral;

    // dsPesquisa.DataSet := ds (the grid shows it and its changes reach dsPesquisaDataChange).
    void SetDataSet(db::DataSet* ds);
    db::DataSet* DataSet() const;

    // "_Pesq_" + the kind's name, or "" for the kinds without one; NomeTipo keeps the bare name.
    QString RetornaTipo();

    // ---- handlers (public: openers install them, tests drive them)
    void dbgdPesquisaDblClick();
    void dbgdPesquisaDblClickFecharJanela();
    void dbgdPesquisaDblClickSelecaoNS();
    void dbgdPesquisaDblClickSelecaoNSOrdemServico();
    void dbgdPesquisaDblClickSelecaoNSContrato();
    void dbgdPesquisaEditButtonClick();
    void dbgdPesquisaTitleClick(int coluna);
    void dbgdPesquisaKeyDown(QKeyEvent* evento);
    void dbgdPesquisaDrawColumnCell(int linha, ui::GridColumn& coluna, ui::CellStyle& estilo);
    void dsPesquisaDataChange();
    void miSelecionarClick();
    void MiNuloClick();
    void JvMdGeralBeforePost(db::DataSet& ds);
    void ImportaDocumentoEntradaEtiqueta();
    void ImportaFornecedorEtiqueta();
    // The double-click handler of the grid (one of the members above).
    void UsarDuploClique(void (TfmPesquisa::*handler)());

    // The grid and hook services, callable without a window.
    static bool SalvarConfiguracaoDBGrid(ui::DBGrid& grade, bool carregar);
    static bool SalvarConfiguracaoDBGrid_SM(ui::DBGrid& grade, bool carregar);
    static void dbgdGeralTitleClick(ui::DBGrid& grade, int coluna);
    static void dbgdGeralTitleClick_SM(ui::DBGrid& grade, int coluna);
    static bool ProcessaMsg(QObject* receptor, QEvent* evento);
    static bool ProcessaMsgPesquisa(QObject* receptor, QEvent* evento);

    // Runs a key as the key preview does (the grid still gets it); true when a rule ran.
    bool ExecutaTecla(int tecla, Qt::KeyboardModifiers modificadores);

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    class Observador;
    friend class Observador;
    void LogIdentificacao(const QString& tag);
    std::unique_ptr<Ui::TfmPesquisa> ui_;
    std::unique_ptr<Observador> observador_;
};

// The holiday generations on the agenda dataset quAgenda: Saturdays and/or Sundays, or every day, from a
// start date up to, not including, an end date. A cancelled date ends quietly.
void AgendaInserirSabadoDomingo();
void AgendaInserirDias();
