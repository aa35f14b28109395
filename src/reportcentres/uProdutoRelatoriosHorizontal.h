#pragma once
// The print forms of the product report centre: the rows of the centre's grid under a header of company, tax
// number, period, title and filter summary. The landscape form takes its twelve value columns from the grid at
// print time; the portrait one has seven at fixed places. Neither is shown as a window.
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace ui { class DBGrid; }

// One object of a form's design layout, in report pixels (1/96 inch); the font height in pixels.
struct ObjetoDesenho {
    const char* banda;
    const char* nome;
    report::ObjectKind tipo;
    int esquerda, topo, largura, altura;
    int fonte;
    bool negrito, sublinhado;
    char alinhamento;   // 'L', 'R', 'C'
    const char* texto;  // a caption, or the field of a data text
};

// Shared by the two forms: the bands and objects of a layout, the five texts and the cell formatting.
class TfmProdutoRelatoriosBase : public ui::Form {
public:
    QString sTitulo, sEmpresa, sCNPJ, sPeriodo, sSubTitulo;
    std::unique_ptr<report::Report> relatorio;

    // The grid whose rows and titles print; `comPrecoCusto` is the centre's "Com Preço de Custo".
    void Ligar(ui::DBGrid* grade, bool comPrecoCusto = false);
    void Preparar();
    void Visualizar();   // the modal preview
    void Imprimir();
    // Font, colour and alignment of a cell by what it holds: a date bold to the right, a number to the right
    // (red below zero), anything else to the left.
    static void FormatarDados(report::ReportObject& texto, const QString& valor);

protected:
    TfmProdutoRelatoriosBase(const QString& nome, const QString& nomeRelatorio, bool paisagem, QWidget* parent);
    void Desenha(const ObjetoDesenho* objetos, int quantos, int alturaCabecalho, int alturaDetalhe, int alturaRodape,
                 int fonteBase);
    virtual void AntesDeImprimir();
    virtual bool LinhaDeGrupo(const QString& descricao) const;
    virtual bool FormataCelulas() const { return false; }
    report::ReportObject* Objeto(const QString& nome) const { return relatorio->FindObject(nome); }
    ui::DBGrid* grade_ = nullptr;
    bool comPrecoCusto_ = false;
    bool quebraDescricao_ = false;   // a row's description wraps in its column (group rows run across)
    int colunas_ = 12;
};

class __attribute__((visibility("default"))) TfmProdutoRelatoriosHorizontal final : public TfmProdutoRelatoriosBase {
public:
    explicit TfmProdutoRelatoriosHorizontal(QWidget* parent = nullptr);
    report::Report& rlImpressaoHorizontal() { return *relatorio; }
    void CriaColuna(int coluna, report::ReportObject& titulo, report::ReportObject& texto);
    void CriaLabel(int coluna, report::ReportObject& titulo);
    void CriaDBText(int coluna, report::ReportObject& texto);
    // The left edge of a grid column: the widths of every column before it, hidden ones too.
    int RetornaPosicaoEsqueda(int coluna) const;

protected:
    void AntesDeImprimir() override;
    bool LinhaDeGrupo(const QString& descricao) const override;
    bool FormataCelulas() const override { return true; }
};
extern __attribute__((visibility("default"))) TfmProdutoRelatoriosHorizontal* fmProdutoRelatoriosHorizontal;
