#pragma once
// The personalised order print: one order or quotation with its items, every band and component placed by
// the rows of one print layout (5 order, 6 quotation, 12 second copy), and its variants M1 and M2 offered to
// the suite's other packages.
#include "platform/db/db.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/Interaction.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

enum class VarianteImpressaoPersonalizada { Principal, M1, M2 };
struct DadosItensImpressao;

// One row of a layout as a print reads it (no row: zero and empty).
struct LinhaLayoutImpressao {
    bool existe = false;
    QString nome, campoNome, fonte, fonteCor, assumeTexto, campoFisico, tabela, mascara;
    double tamanho = 0, fonteTamanho = 0, horizontal = 0, vertical = 0, altura = 0;
};

// The layout row at the dataset's cursor (AUGC11IP), its component name as stored.
LinhaLayoutImpressao LinhaLayoutDoRegistro(const db::DataSet& q);

// A layout row's column for a print statement: identifiers only, and a column of the database. Without a table
// only a column the dataset already has; with one, the column is brought into the statement (qualified by the
// alias `tabelasDoAlias` gives the table, by alias or table name) when the dataset lacks it. False, nothing
// changed, when the row names no such column.
bool ColunaValida(const LinhaLayoutImpressao& l, db::Query& impressao, const QHash<QString, QString>& tabelasDoAlias,
                  QString& coluna);

class TqrVendasImpressaoPersonalizada : public report::Report {
public:
    explicit TqrVendasImpressaoPersonalizada(
        VarianteImpressaoPersonalizada variante = VarianteImpressaoPersonalizada::Principal);
    ~TqrVendasImpressaoPersonalizada() override;

    // Prepares the print of the order (kind "ORC": a quotation); the second order may be empty.
    void GerarImpressaoPedidoVenda(const QString& pedido, const QString& segundoPedido, const QString& tipo);

    db::Query quVendaImpPer;
    QString NumeroPedidos;        // first number " ; " second number, when a second order prints
    QString TotalPaginas;         // the page count a caller fills ("" = the page number alone)
    QString Impressora;           // the printer chosen for the print ("" = the default one)
    // The options of a print on the chosen printer.
    ui::PrintOptions OpcoesImpressao() const
    {
        ui::PrintOptions o;
        o.Printer = Impressora;
        return o;
    }
    QString IdLayout() const { return id_; }
    VarianteImpressaoPersonalizada Variante() const { return variante_; }
    // Components hidden because their layout row names a column that is not in the database.
    const QStringList& ColunasRecusadas() const { return recusadas_; }
    // The after-print marks (run by the engine's after-print when a job reached a printer).
    void qrVendasImpressaoPersonalizadaAfterPrint();

private:
    void CriaComponentes();
    void LigaEventos();
    QString SQLItens(const QString& pedido, const QString& segundoPedido) const;
    LinhaLayoutImpressao Linha(const QString& componente) const;
    void CarregaLinhas();
    void AplicaLinhas();
    void LegendaLiteral(report::ReportObject& o, const QString& legenda);
    void PrimeiraImpressao();
    void qrbnTituloBeforePrint();
    void qrbnItemBeforePrint(bool& imprimir);
    void CarregaImagemItem();
    QString TextoEmpresa(const QString& coluna) const;
    QString Opcao(const char* coluna) const;          // company options, read once per print
    report::ReportObject* Objeto(const QString& nome) const;

    VarianteImpressaoPersonalizada variante_;
    QString id_;
    QHash<QString, LinhaLayoutImpressao> linhas_;   // by upper-cased component name
    QStringList recusadas_;
    QStringList colunasSQL_;                        // columns the rows added in front of the select list
    bool impresso_ = false;                         // the first-print steps ran
    QString numeroPedido_;
    std::unique_ptr<DadosItensImpressao> dados_;
    mutable QHash<QString, QString> opcoes_;
    QHash<QString, report::ReportObject*> objetos_;  // by upper-cased name
    QHash<const report::ReportObject*, QString> legendas_;  // typed captions holding brackets
};

class TqrVendasImpressaoPersonalizadaM1 final : public TqrVendasImpressaoPersonalizada {
public:
    TqrVendasImpressaoPersonalizadaM1() : TqrVendasImpressaoPersonalizada(VarianteImpressaoPersonalizada::M1) {}
};
class TqrVendasImpressaoPersonalizadaM2 final : public TqrVendasImpressaoPersonalizada {
public:
    TqrVendasImpressaoPersonalizadaM2() : TqrVendasImpressaoPersonalizada(VarianteImpressaoPersonalizada::M2) {}
};

extern TqrVendasImpressaoPersonalizada* qrVendasImpressaoPersonalizada;
extern TqrVendasImpressaoPersonalizadaM1* qrVendasImpressaoPersonalizadaM1;
extern TqrVendasImpressaoPersonalizadaM2* qrVendasImpressaoPersonalizadaM2;

// CEP of more than 6 characters without "-" as the sixth: "91350000" -> "91350-000".
QString TextoCEPImpressao(const QString& cep);
// Phones of 10 or more characters: "(51)33334444".
QString TextoFoneImpressao(const QString& fone);
// The packaging quantity: "D" divides, "M" multiplies by the pack quantity when above 0.
double QuantidadeEmbalagemImpressao(const QString& multiplicaOuDivide, double quantidade, double qtdeEmbalagem);
