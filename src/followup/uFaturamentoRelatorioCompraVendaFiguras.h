#pragma once
// The figures of the purchase-versus-sale analysis: one table of figures (what each sums, over which items,
// under which of the window's conditions) and one engine that builds and runs their statements, for the
// standard print and for the report module's template alike.
#include "platform/db/Query.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

// The window's fields as typed.
struct FiltroCompraVenda {
    QString dataIni, dataFim;   // "dd/mm/yy"
    QString prodIni, prodFim, grupoIni, grupoFim, clienteIni, clienteFim, vendedorIni, vendedorFim, docIni,
        docFim, filial, operacao;
    bool excetoOperacao = false;   // the caption reads "Exceto Op."
    int ordenacao = 0;             // "Produto", "Grupo", "Cliente", "Vendedor"
    bool internet = false;         // separate total of the internet products
    bool frete = false;            // apportioned freight in the item value
};

enum class SomaFigura { Itens, Documentos };
enum class ItemFigura { Venda, DevolucaoVenda, Compra, DevolucaoCompra };
enum class ValidadeFigura { Valido, SerieVenda, SerieCN };   // SerieVenda: not "AC", "A", "PR"; SerieCN: freight
enum class CanalFigura { Todos, Servico, Oficina, Balcao, OficinaSemOrigem };
enum class ConsignacaoFigura { Qualquer, Larga, Estreita };
enum class InternetFigura { Nenhuma, Produto, Exclusao };
enum class JanelaFigura { Nenhuma, Todas, SemPeriodo };   // Nenhuma: the calendar year only; Todas + a day for daily

struct FiguraCompraVenda {
    const char* nome;
    const char* bloco;   // "Anual", "Periodo", "Dia", "Rotina"
    SomaFigura soma;
    ItemFigura item;
    ValidadeFigura validade;
    CanalFigura canal;
    ConsignacaoFigura consignacao;
    bool inventario;
    InternetFigura internet;
    bool soComInternet;          // 0 without running when the separate internet total is off
    JanelaFigura janela;
    const char* substituivel;    // the name after "qrFaturamentoRelatorioCompraVenda_"; nullptr = none
    bool exclusaoAntes;          // the internet exclusion before the replacement (the file carries it)
    int numero;                  // in the developer display; 0 = the routine's name
};

const FiguraCompraVenda* FiguraPorNome(const QString& nome);
const QList<FiguraCompraVenda>& FigurasCompraVenda();

// The day's figures of the daily line (text in the template's fields).
struct DiaCompraVenda {
    double servico = 0, oficina = 0, balcao = 0, internet = 0, devolucao = 0;
    double VendaBruta(bool comInternet) const { return servico + oficina + balcao + (comInternet ? internet : 0); }
};

class MotorCompraVenda {
public:
    explicit MotorCompraVenda(const FiltroCompraVenda& filtro);
    ~MotorCompraVenda();
    const FiltroCompraVenda& Filtro() const { return filtro_; }

    // A figure of the blocks: Anual over the calendar year of `ini`; Periodo over the window's period; Rotina
    // over ini..fim with the window's other conditions. A statement that cannot open throws.
    double Figura(const QString& nome, const QDate& ini = {}, const QDate& fim = {});
    // The daily line of a date, computed once per date.
    const DiaCompraVenda& Dia(const QDate& dia);
    int DiasCalculados() const { return int(dias_.size()); }

    // The statement of a figure as it would run (after replacement and conditions).
    QString Instrucao(const QString& nome, const QDate& ini = {}, const QDate& fim = {}, const QDate& dia = {});
    // The listing: the valid items with a document, ordered by date and the chosen key.
    void PreparaListagem(db::Query& q, bool filialIgual = false) const;

    // The window's conditions: the period (when asked), the ranges, the branch, the operation list.
    QString Condicoes(bool periodo, bool filialIgual) const;
    void LigaParametros(db::Query& q) const;
    // The internet exclusion (products not offered on the internet), used only with the separate total on.
    static QString SQLAdicionaFiltroInternet();
    QDate DataIni() const;
    QDate DataFim() const;

private:
    void Monta(const FiguraCompraVenda& f, const QDate& ini, const QDate& fim, const QDate& dia);
    double Executa(const FiguraCompraVenda& f);
    FiltroCompraVenda filtro_;
    QStringList operacoes_;   // the codes of the operation list that are numbers
    bool operacaoInvalida_ = false;
    std::unique_ptr<db::Query> q_;
    QHash<QDate, DiaCompraVenda> dias_;
};

// Amounts and percentages as the analysis prints them.
QString ValorCompraVenda(double v);
// value × 100 / base; "0,00" unless the base is above 0.
QString PercentualCompraVenda(double valor, double base);

namespace report { class Report; }
// The script rules of the template "frCompraVenda", attached by band and object name after it loads.
void RegrasCompraVenda(report::Report& r);
