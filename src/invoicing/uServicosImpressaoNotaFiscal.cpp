#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "printing/uNotaFiscalEtiquetaEntrega.h"
#include "printing/uNotaFiscalImpressao.h"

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

} // namespace

TServicosImpressaoNotaFiscal& ServicosImpressaoNotaFiscal()
{
    static TServicosImpressaoNotaFiscal s = [] {
        TServicosImpressaoNotaFiscal v;
        v.ImprimirEtiquetaEntrega = ImprimirEtiquetaEntregaNotaFiscal;
        v.ImprimirEtiquetaEntrega64 = ImprimirEtiquetaEntregaNotaFiscal64;
        v.CriarNotaFiscalImpressao = [] { return std::unique_ptr<INotaFiscalImpressao>(new ImpressaoNotaFiscalPadrao()); };
        return v;
    }();
    return s;
}
