#pragma once
// The handlers the simplified register and the characteristic-tree register share: each window lays out its
// form, binds it and forwards here; what differs between the two is asked of the kind of window, and what a
// tab acts on (the product, or the variant of the tree) is passed by the caller.
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QImage;
class QKeyEvent;
class QListWidget;
class QTabWidget;
class QWidget;
namespace db { class DataSet; class Query; }

enum class TipoJanelaProduto { Simplificado, Arvore };

// What the characteristic tree offers the tree register's page "Multiplas Caracteristicas"; each member
// may stay empty (nothing to do yet).
struct GanchosArvoreCaracteristica {
    std::function<void(int tipo)> CriaComponenteNovaCaract;   // -1: the new-characteristic rows start again
    std::function<bool()> ArvoreEmExecucao;                   // the tree worker runs
    std::function<void()> IniciaArvore;                       // starts the tree worker
    std::function<void()> ParaArvore;                         // stops it
    std::function<void()> LimpaArvore;                        // empties the tree
    std::function<int()> Ocupado;                             // how many workers run (closing is refused)
    std::function<void()> CarregarTemporizado;                // the load timer's tick (500 ms after showing)
    std::function<void()> BuscaProdPF;                        // the grid-link dataset, at creation
    std::function<void()> VariantesVisiveis;                  // every change of the selected variant
    std::function<void()> PcMultiplaCaractChange;             // the nested page changed
    std::function<void()> LbGradeTamanhoClick;                // either grid label clicked
};
GanchosArvoreCaracteristica& GanchosArvore();

class TProdutoComandos {
public:
    TProdutoComandos(ui::Form& janela, TipoJanelaProduto tipo);
    ~TProdutoComandos();

    bool Arvore() const { return tipo_ == TipoJanelaProduto::Arvore; }
    QString Rotina(const char* handler) const;    // "TfmProdutoSimplificado.handler"
    QWidget* Controle(const QString& nome) const;
    QTabWidget& Abas() const;
    db::Query& Produto() const;                  // quProdutos
    db::Query& Variante() const;                 // the tree's selected variant (quProdutosCaract)
    QString CodigoProduto() const;
    QString CodigoVariante() const;

    // ---- life cycle
    void Cria();
    void Exibe();
    void Ativa();
    void Desativa();
    bool PodeFechar();
    void Fecha();
    void DadosMudaram();
    void AbaMudou();

    // ---- commands
    void Novo();
    void Salvar();
    void Cancelar();
    void Excluir();
    void Relatorio();
    void Pesquisa();
    void Navega(bool proximo);
    void CodigoSaida();
    void Observacao();
    void Balanco();
    void PesquisaDetalhada(bool variante);
    void Composicao(bool variante);
    bool Tecla(QKeyEvent* evento);

    // ---- the next code
    void ProximoCodigo();
    static QString CodigoItem();                 // "I" and the highest item number plus one

    // ---- prices (alvo: the record the tab shows)
    void Margem(db::DataSet& alvo);
    void PrecoInternacional();
    void HistoricoPreco(const QString& coluna);
    void CalculoAquisicao(bool variante);

    // ---- copies
    void ImportarCadastroOutroProduto();
    void DuplicaCadastro();
    void ImportarAplicacao();

    // ---- pictures and descriptions
    void SelecionaFoto(bool substituir, bool variante);
    void FotoMudou();
    void CarregarDescricaoPadrao(const QString& produto, bool variante);
    void MarcaDescricao(QListWidget& lista, int item);
    void CarregarCategorias(const QString& produto, bool variante);
    void CategoriaDblClick(bool variante);

    // ---- satellite tabs
    void Garantia();
    void GarantiaLegenda();
    void FornecedorEdicao(const QString& campo);
    void CodigoFornecedorClick();
    void CodigoFornecedorSaida();
    void LoteSerie();
    void Especificacao();
    void AplicacaoListas();

    // What the window shows, for its tests.
    int LeiturasMoeda() const;                   // how often the currency's description was read
    const QImage& ImagemMostrada(bool variante) const;

    struct Impl;
    Impl& D() { return *d; }

private:
    void Liga();
    void LigaPrecos(const QString& sufixo, bool variante);
    ui::Form& janela_;
    TipoJanelaProduto tipo_;
    std::unique_ptr<Impl> d;
};

// What the two register windows share: one instance in its global, modeless, on top, centred, keys seen
// first, released on close; every event goes to the commands. A window sets its form up and calls Inicia.
class TfmRegistroProduto : public ui::Form {
public:
    TProdutoComandos& Comandos() { return *comandos_; }

protected:
    TfmRegistroProduto(const QString& nome, const QString& legenda, TipoJanelaProduto tipo, QWidget* parent);
    void Inicia();
    void FormShow() override;
    bool FormCloseQuery() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    TipoJanelaProduto tipo_;
    std::unique_ptr<TProdutoComandos> comandos_;
};
