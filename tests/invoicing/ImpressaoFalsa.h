/*
 * Swaps the two global print-form factories for fakes that note their calls in one shared log, so
 * a test can check what was printed and in which order. FabricasFalsas owns that log and the
 * number of the document that must fail; the fakes hold a reference to the log and must not
 * outlive it. Its destructor puts the saved factories back, so later tests in the same process get
 * the real ones.
 */
#pragma once
// Print forms that write what the run asked of them into a list, in order; a document can be made to fail.
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include <QStringList>
#include <stdexcept>

struct ImpressaoFalsa final : INotaFiscalImpressao {
    QStringList& log;
    QString falhaEm;
    QString documento;
    ImpressaoFalsa(QStringList& l, QString f) : log(l), falhaEm(std::move(f)) {}
    void AbrirDocumento(const QString& s, const QString& d, const QString& f, const QString& o,
                        const QString& c) override
    {
        // Kept for Imprimir, which decides by the number of the last document opened.
        documento = d;
        log << QStringList{s, d, f, o, c}.join(" ");
    }
    int Preparar() override
    {
        log << "prepara";
        return 1;
    }
    void LimparServico() override { log << "limpa"; }
    void TotalPaginas(const QString& t) override { log << "paginas " + t; }
    void EscolherImpressora(bool) override {}
    void Visualizar() override { log << "visualiza"; }
    void Imprimir() override
    {
        // Throws before logging, so a failed document leaves its opening in the log but no
        // "imprime".
        if (documento == falhaEm)
            throw std::runtime_error("falha");
        log << "imprime";
    }
    void Fechar() override {}
};

struct Impressao2Falsa final : INotaFiscalImpressao2 {
    QStringList& log;
    explicit Impressao2Falsa(QStringList& l) : log(l) {}
    void AbrirDocumento(const QString& d, const QString& f, const QString& o, const QString& c,
                        const QString& s) override
    {
        // This interface takes the series last, while the other form takes it first; the log keeps
        // each form's own order.
        log << "abre " + QStringList{d, f, o, c, s}.join(" ");
    }
    void CarregarConfiguracao(const QString& arquivo) override { log << "configura " + arquivo; }
    void Visualizar() override { log << "visualiza"; }
    void Imprimir() override { log << "imprime"; }
    void Fechar() override { log << "fecha"; }
};

// Installs both fakes for a test and takes them out again.
struct FabricasFalsas {
    QStringList log;
    QString falhaEm;
    // Member initializers run before the constructor body, so both saved values are the factories
    // from before the swap.
    decltype(TServicosImpressaoNotaFiscal::CriarNotaFiscalImpressao) antes = ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao;
    decltype(TServicosImpressaoNotaFiscal::CriarNotaFiscalImpressao2) antes2 = ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao2;
    FabricasFalsas()
    {
        // The lambda keeps the address of this object, which must therefore stay where it was
        // built. falhaEm is read when a form is created, so a test can set it after construction
        // but before the run.
        ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao = [this] {
            return std::unique_ptr<INotaFiscalImpressao>(new ImpressaoFalsa(log, falhaEm));
        };
        ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao2 = [this] {
            return std::unique_ptr<INotaFiscalImpressao2>(new Impressao2Falsa(log));
        };
    }
    ~FabricasFalsas()
    {
        ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao = antes;
        ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao2 = antes2;
    }
};
