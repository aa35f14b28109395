/*
 * Connects the invoice print run to the concrete print forms. Two adapters implement the run's
 * interfaces by passing the calls on to the window or report they own, and one shared table holds
 * the factories for those adapters and the label routines. A factory call gives a fresh adapter;
 * AbrirDocumento loads the document, and Fechar closes both queries while the form lives until the
 * adapter is destroyed.
 */
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "printing/uNotaFiscalEtiquetaEntrega.h"
#include "printing/uNotaFiscalImpressao.h"
#include "printing/uNotaFiscalImpressao2.h"

namespace {

// The pre-printed invoice window behind the print run's interface.
class ImpressaoNotaFiscalPadrao final : public INotaFiscalImpressao {
public:
    ImpressaoNotaFiscalPadrao() : f_(CriarNotaFiscalImpressao()) {}
    void AbrirDocumento(const QString& serie, const QString& documento, const QString& filial, const QString& operacao,
                        const QString& cliente) override
    {
        f_->AbrirDocumento(serie, documento, filial, operacao, cliente);
    }
    int Preparar() override { return f_->Preparar(); }
    void LimparServico() override { f_->LimparServico(); }
    void TotalPaginas(const QString& texto) override { f_->sTotalPagina = texto; }
    // Writes 0 as well as 9, so a false call undoes an earlier true.
    void EscolherImpressora(bool escolher) override { f_->Tag = escolher ? 9 : 0; }
    void Visualizar() override { f_->Visualizar(); }
    void Imprimir() override { f_->Imprimir(); }
    void Fechar() override
    {
        f_->quNotaFiscal.Close();
        f_->quProdutos.Close();
    }

private:
    std::unique_ptr<TfmNotaFiscalImpressao> f_;
};

// The second layout behind the print run's interface.
class ImpressaoNotaFiscalSegunda final : public INotaFiscalImpressao2 {
public:
    // Series comes last here and first in the other layout; all are strings, so a swapped argument
    // compiles.
    void AbrirDocumento(const QString& documento, const QString& filial, const QString& operacao, const QString& cliente,
                        const QString& serie) override
    {
        r_.AbrirDocumento(documento, filial, operacao, cliente, serie);
    }
    void CarregarConfiguracao(const QString& arquivo) override { r_.CarregarConfiguracao(arquivo); }
    void Visualizar() override { r_.Visualizar(); }
    void Imprimir() override { r_.Imprimir(); }
    void Fechar() override
    {
        r_.quNotaFiscal.Close();
        r_.quProdutos.Close();
    }

private:
    TqrNotaFiscalImpressao2 r_;
};

} // namespace

TServicosImpressaoNotaFiscal& ServicosImpressaoNotaFiscal()
{
    // Built once, on the first call; since a reference is returned, members replaced later stay
    // replaced for all callers.
    static TServicosImpressaoNotaFiscal s = [] {
        TServicosImpressaoNotaFiscal v;
        v.ImprimirEtiquetaEntrega = ImprimirEtiquetaEntregaNotaFiscal;
        v.ImprimirEtiquetaEntrega64 = ImprimirEtiquetaEntregaNotaFiscal64;
        v.CriarNotaFiscalImpressao = [] { return std::unique_ptr<INotaFiscalImpressao>(new ImpressaoNotaFiscalPadrao()); };
        v.CriarNotaFiscalImpressao2 = [] { return std::unique_ptr<INotaFiscalImpressao2>(new ImpressaoNotaFiscalSegunda()); };
        return v;
    }();
    return s;
}
