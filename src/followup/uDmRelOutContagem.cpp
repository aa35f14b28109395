// The count prints of the count-by-location window: the two built-in templates on the auxiliary module's count
// datasets, reached from the window through the catalogue's service table.
#include "uDmRelOut.h"
#include "auxiliary/uDmOut.h"
#include "catalogue/uServicosCatalogo.h"
#include "core/uDataMod.h"
#include <stdexcept>

namespace {

// Each detail's items: the item dataset is opened per detail, so it is reopened under every detail row.
void RegrasContagem(report::Report& r)
{
    if (report::Band* itens = r.FindBand("DetailData1"))
        itens->OnMasterRow = [](report::Band&) {
            db::Query& it = dmOut->QuContProdIT;
            it.Close();
            it.ParamByName("CTDTCODIGO").SetAsInteger(dmOut->QuContProdDT.FieldByName("CTDTCODIGO").AsInteger());
            it.Open();
            it.FetchAll();
        };
}

const bool servicoRegistrado = [] {
    ServicosCatalogo().RelatorioContagem = [](bool grupoFornecedor) {
        TDmRelOut* m = DmRelOut();
        if (!m) throw std::runtime_error("módulo de dados não criado");
        return m->RelatorioContagem(grupoFornecedor);
    };
    return true;
}();

} // namespace

std::unique_ptr<report::Report> TDmRelOut::RelatorioContagem(bool grupoFornecedor)
{
    if (!dmOut) throw std::runtime_error("módulo de dados auxiliar não criado");
    std::unique_ptr<report::Report> r = ModeloRelatorio(grupoFornecedor ? "frxContagemVinhos" : "FrxContagem");
    r->SetDataSet("Contagem", &dmOut->QuContProd);
    r->SetDataSet("Contagem Detalhe", &dmOut->QuContProdDT);
    r->SetDataSet("Contagem Item", &dmOut->QuContProdIT);
    if (grupoFornecedor) {
        r->SetDataSet("Dados Da Empresa (Out)", &dmGlobal->quEmpresa);
        if (!r->HasVariable("Agrupamento")) r->SetVariable("Agrupamento", QString());
    }
    r->AttachRules = RegrasContagem;
    r->AttachRules(*r);
    return r;
}
