// The costing and pricing part of the data module: its components and the rounding of costs.
#include "products/dmCustos.h"
#include "partners/uServicosParceiros.h"
#include "fiscal/uServicosFiscal.h"
#include "products/dmCustosInterno.h"
#include <initializer_list>
#include <memory>

namespace {

// Creates the costing part, publishes it through dmCustos() and lends its price and markup
// routines to the fiscal and partner services as callbacks. A factory is registered at program
// start; the constructor sets the shared pointer and the callbacks, DataModuleCreate then
// registers and wires the history query, and the destructor undoes the registration and the links.
TdmCustos* parteCustos = nullptr;

// The variable exists for its initializer, which registers the factory before main code asks for
// the part.
const bool parteCustosRegistrada = [] {
    RegistrarParteDataModule("Custos", [](TdmGlobal& dm) { return std::make_unique<TdmCustos>(dm); });
    return true;
}();

} // namespace

TdmCustos* dmCustos() { return parteCustos; }

TdmCustos::TdmCustos(TdmGlobal& dm)
    : quProdPrecoMedio(&dm.Database1, &dm.IBTransaction1, "quProdPrecoMedio"), dm_(dm)
{
    (void)parteCustosRegistrada;
    // The part created last is the one dmCustos() returns.
    parteCustos = this;
    // a count line of a fiscal document brings the product's prices from the line
    ServicosFiscal().AtualizaPrecoProdutoIndividual = [this](const QString& sPrecoAtualizado, const QString& sProduto,
                                                             double rCusto, double rVenda, double rCMV,
                                                             const QDate& dData) {
        AtualizaPrecoProdutoIndividual(sPrecoAtualizado, sProduto, rCusto, rVenda, rCMV, dData);
    };
    ServicosParceiros().RetornaCustoFixoMarkup = [this] { return RetornaCustoFixoMarkup(); };
    // the entry document's price update after its post
    ServicosFiscal().AtualizaPrecoProdutos = [this](const QString& documento, const QString& cliente,
                                                    const QString& serie, const QString& operacao,
                                                    const QString& filial, bool substituicao, db::DataSet& itens) {
        AtualizaPrecoProdutos(documento, cliente, serie, operacao, filial, substituicao, itens);
    };
}

TdmCustos::~TdmCustos()
{
    dm_.RemoverDataSet(quProdPrecoMedio);
    // The callbacks capture this, so they are cleared before the object goes. An instance that has
    // since been replaced leaves the newer one's pointer and callbacks alone.
    if (parteCustos == this) {
        parteCustos = nullptr;
        ServicosFiscal().AtualizaPrecoProdutoIndividual = nullptr;
        ServicosParceiros().RetornaCustoFixoMarkup = nullptr;
        ServicosFiscal().AtualizaPrecoProdutos = nullptr;
    }
}

int TdmCustos::CasasCusto() const { return custos::Cliente(33) ? 4 : 2; }

// For example, 1.23456 is kept as 1.2346 with four decimals and as 1.23 with two.
double TdmCustos::ArredondaCusto(double valor) const
{
    return CasasCusto() == 4 ? Arredonda4Monetario(valor) : Arredonda2Monetario(valor);
}

void TdmCustos::DataModuleCreate(TdmGlobal& dm)
{
    dm.RegistrarDataSet(quProdPrecoMedio);
    LigaProdPrecoMedio();
}
