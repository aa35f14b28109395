#pragma once
// What the invoice print run drives of the invoice printing and report subsystems. The run's steps stay in the
// invoicing rules; the print forms are reached through these small interfaces, made by factories their owners
// fill when they land (tests install recording fakes).
#include <QString>
#include <functional>
#include <memory>

// The standard pre-printed layout of one document.
class INotaFiscalImpressao {
public:
    virtual ~INotaFiscalImpressao() = default;
    // the document and all its items fetched, the first item current
    virtual void AbrirDocumento(const QString& serie, const QString& documento, const QString& filial,
                                const QString& operacao, const QString& cliente) = 0;
    virtual int Preparar() = 0;                      // the pages
    virtual void LimparServico() = 0;
    virtual void TotalPaginas(const QString& texto) = 0;
    virtual void EscolherImpressora(bool escolher) = 0;   // the report's tag 9
    virtual void Visualizar() = 0;
    virtual void Imprimir() = 0;
    virtual void Fechar() = 0;
};

// The second layout, with the branch's layout file.
class INotaFiscalImpressao2 {
public:
    virtual ~INotaFiscalImpressao2() = default;
    virtual void AbrirDocumento(const QString& documento, const QString& filial, const QString& operacao,
                                const QString& cliente, const QString& serie) = 0;
    virtual void CarregarConfiguracao(const QString& arquivo) = 0;
    virtual void Visualizar() = 0;
    virtual void Imprimir() = 0;
    virtual void Fechar() = 0;
};

struct TServicosImpressaoNotaFiscal {
    // "Rotina não disponível" while empty; a prepare-only call passes over with a trace
    std::function<std::unique_ptr<INotaFiscalImpressao>()> CriarNotaFiscalImpressao;
    std::function<std::unique_ptr<INotaFiscalImpressao2>()> CriarNotaFiscalImpressao2;
    // the delivery labels (document, customer, carrier, species, volumes, start, ask volumes / message,
    // address label); filled with the printing subsystem's routines
    std::function<void(const QString&, const QString&, const QString&, const QString&, int, int, bool, bool)>
        ImprimirEtiquetaEntrega;
    std::function<void(const QString&, const QString&, const QString&, const QString&, int, int, const QString&,
                       bool)>
        ImprimirEtiquetaEntrega64;
    // the billing report window restricted to the document: (document, series, operation, print, program,
    // program only, clear texts); the placeholder while empty
    std::function<void(const QString& documento, const QString& serie, const QString& operacao, bool imprimir,
                       const QString& programa, bool apenasPrograma, bool limparTextos)>
        GerarRelatorioFat;
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("CriarNotaFiscalImpressao", CriarNotaFiscalImpressao);
        v("CriarNotaFiscalImpressao2", CriarNotaFiscalImpressao2);
        v("ImprimirEtiquetaEntrega", ImprimirEtiquetaEntrega);
        v("ImprimirEtiquetaEntrega64", ImprimirEtiquetaEntrega64);
        v("GerarRelatorioFat", GerarRelatorioFat);
    }
};
TServicosImpressaoNotaFiscal& ServicosImpressaoNotaFiscal();
