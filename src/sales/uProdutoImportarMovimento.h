#pragma once
// The text import ("Importação de Arquivo ..."): a fixed-column text file read line by line into an
// in-memory grid, where each value sits as the personalised import layout of the mode says (AUGC11IP 4, 11
// or 19), then written as items of the stock document, sales order or purchase order the caller has open.
// The kind "LIVROFISCAL" shows no window: it reads a fixed-format fiscal-book file.
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <QWidget>

namespace Ui { class TfmProdutoImportarMovimento; }
namespace ui { class DBGrid; }
namespace db { class DataSet; class Query; }
class QCheckBox;

enum class ModoImportacao { Balanco, Entrada, Compra, PedidoVenda, LivroFiscal, Movimento };

struct ModoImportacaoDef {
    const char* tipo;      // the kind callers pass (UTF-8, upper case)
    ModoImportacao modo;
    const char* caption;   // UTF-8
    int layout;            // AUGC11IP IPIDENTIFICADOR
};
// The mode of a kind, compared after upper-casing; any other kind: the stock movement mode.
const ModoImportacaoDef& ModoDoTipo(const QString& tipo);

// Where a component sits in a line: 1-based position, size and divisor (all 0 for a component without row).
struct PosicaoTamanho {
    int posicao = 0;
    int tamanho = 0;
    double divisor = 0;
};
// The row of the component (name compared without regard to case) in an open layout dataset.
PosicaoTamanho CarregaPosicaoTamanho(db::DataSet& layout, const QString& componente);

// Number clean-ups of the file's texts: blanks dropped; "." becomes "," (TirarEspaco) or is dropped as a
// thousands separator (TirarEspacoPonto).
QString TirarEspaco(const QString& texto);
QString TirarEspacoPonto(const QString& texto);

class TfmProdutoImportarMovimento final : public ui::Form {
public:
    explicit TfmProdutoImportarMovimento(const QString& tipo, QWidget* parent = nullptr);
    ~TfmProdutoImportarMovimento() override;

    db::MemTable cdsArquivo;
    ModoImportacao Modo() const { return modo_->modo; }
    const ModoImportacaoDef& DefModo() const { return *modo_; }
    ui::DBGrid& Grade();
    QCheckBox& ckImpParc();
    QCheckBox& ckInfLoc();
    QCheckBox& CkImpCliente();

    // Empties the grid and fills it with one row per line of the file.
    void AbrirMovimentoTexto(const QString& arquivo);
    // The divisors of the row fields (by field name) applied to the current row.
    void VerificaDivisaoCampos(const std::map<QString, double>& divisores);

    // The writers behind "Importar &Registros"; each closes the window when it finishes.
    void ImportarRegistroMovimento();
    void ImportarRegistroPedidoVenda();
    void ImportarRegistroOrdemCompra();
    // The item columns of the order kind the lines go to (value: none when the item prices itself).
    struct ColunasItemArquivo {
        const char* valor;
        const char* entrega;
        const char* observacao;
    };
    // False when the clerk cancelled in the progress window.
    bool ImportarItensArquivo(db::Query& item, const ColunasItemArquivo& colunas, const QString& rotina);

    void bbAbrirClick();
    void bbConfigClick();
    void bbImportarClick();
    void bbImpClick();
    void bbVisClick();

    struct Leitura;   // the lookups of one reading and the texts of the numbers of the line being read

private:
    void PreencheLinhaMovimento(const QString& linha, Leitura& l);
    void PreencheLinhaPedido(const QString& linha, int numeroLinha, Leitura& l);
    QString ClienteImportado(const QString& linha, Leitura& l);
    // VerificaDivisaoCampos, noting the text fields it divided and the text each held before
    void DivideCampos(const std::map<QString, double>& divisores, std::map<QString, QString>* divididos);
    // The row's numbers after the divisions, each against its column; the message naming the line, or empty.
    QString ConfereNumerosLinha(int numeroLinha, Leitura& l);
    void ModoColunas();
    bool SemRegistros();

    const ModoImportacaoDef* modo_;
    std::unique_ptr<Ui::TfmProdutoImportarMovimento> ui_;
};
extern TfmProdutoImportarMovimento* fmProdutoImportarMovimento;

// Opens the window in the mode of the kind, modally, and frees it on return; true only when the window
// returned OK, which none of its controls does (callers receive false).
bool SelecionaArquivoMovimento(const QString& tipo);

// The fiscal-book import of the kind "LIVROFISCAL": a file of 320-character lines into the fiscal-book rows.
void ImportarLivroFiscal();
// The file of rows not imported by the stock writer: "Imp" + ddmmyy + ".txt" in the program folder.
QString ArquivoNaoImportados();
