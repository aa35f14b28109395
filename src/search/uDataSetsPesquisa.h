#pragma once
// The datasets of the higher parts that the search windows list and edit: the partners', the finance's, the fiscal
// documents', the products' and the sales orders' registers. Each part puts its own here when it is created and
// takes them back at its end; while one is empty its part is not in the module and the window says the routine is
// not available.
namespace db {
class DataSet;
}

struct TDataSetsPesquisa {
    // ---- partners: lines of business, personal and business contacts, due-date tables, diary, service
    // providers, cities and the carriers of a city
    db::DataSet* quRamo = nullptr;
    db::DataSet* quRamoRel = nullptr;
    db::DataSet* quAniversariante = nullptr;
    db::DataSet* quContato = nullptr;
    db::DataSet* QuCliTab = nullptr;
    db::DataSet* quAgenda = nullptr;
    db::DataSet* quPrestador = nullptr;
    db::DataSet* quCidades = nullptr;
    db::DataSet* quCidXTransp = nullptr;
    // ---- finance: the receivable and the payable, a title's other values, the cash accounts, the cash-flow
    // forecast, the fixed payments, the bank accounts, their payment forms and a partner's bank options
    db::DataSet* quReceber = nullptr;
    db::DataSet* quPagar = nullptr;
    db::DataSet* quContaVal = nullptr;
    db::DataSet* quCXContas = nullptr;
    db::DataSet* quCXPrev = nullptr;
    db::DataSet* quFixo = nullptr;
    db::DataSet* quBanco = nullptr;
    db::DataSet* quBancoTabVenc = nullptr;
    db::DataSet* QuOpBanco = nullptr;
    // ---- fiscal documents: the document and its items, the fiscal-book movement, the return items, the
    // operation
    db::DataSet* quMov = nullptr;
    db::DataSet* quMovItem = nullptr;
    db::DataSet* quLFMov = nullptr;
    db::DataSet* quDevItem = nullptr;
    db::DataSet* quOperacao = nullptr;
    // ---- products: the product, its prices by quantity, its customer prices, its suppliers, its stock positions
    // and its applications; the referenced documents of an exit document, the characteristics and the bar codes by
    // quantity
    db::DataSet* quProdutos = nullptr;
    db::DataSet* quProdDesc = nullptr;
    db::DataSet* quProdCli = nullptr;
    db::DataSet* quProdXForn = nullptr;
    db::DataSet* quProdPos = nullptr;
    db::DataSet* quProdAplic = nullptr;
    db::DataSet* quSaidaDocsRef = nullptr;
    db::DataSet* QuTipoCaract = nullptr;
    db::DataSet* QuCaracteristicas = nullptr;
    db::DataSet* QuProdCBQ = nullptr;
    // ---- sales: the payment-term tables and their fixed days, the rooms of an order and the room register
    db::DataSet* quTabVenc = nullptr;
    db::DataSet* quTabVencDF = nullptr;
    db::DataSet* quAmbientesPedido = nullptr;
    db::DataSet* quAmbientes = nullptr;

    // Empties every member that is that dataset: its part is going.
    void Solta(const db::DataSet& ds);
    // Every member by name: the start-up check walks them.
    template <class V> void ParaCadaMembro(V&& v)
    {
        v("quRamo", quRamo);
        v("quRamoRel", quRamoRel);
        v("quAniversariante", quAniversariante);
        v("quContato", quContato);
        v("QuCliTab", QuCliTab);
        v("quAgenda", quAgenda);
        v("quPrestador", quPrestador);
        v("quCidades", quCidades);
        v("quCidXTransp", quCidXTransp);
        v("quReceber", quReceber);
        v("quPagar", quPagar);
        v("quContaVal", quContaVal);
        v("quCXContas", quCXContas);
        v("quCXPrev", quCXPrev);
        v("quFixo", quFixo);
        v("quBanco", quBanco);
        v("quBancoTabVenc", quBancoTabVenc);
        v("QuOpBanco", QuOpBanco);
        v("quMov", quMov);
        v("quMovItem", quMovItem);
        v("quLFMov", quLFMov);
        v("quDevItem", quDevItem);
        v("quOperacao", quOperacao);
        v("quProdutos", quProdutos);
        v("quProdDesc", quProdDesc);
        v("quProdCli", quProdCli);
        v("quProdXForn", quProdXForn);
        v("quProdPos", quProdPos);
        v("quProdAplic", quProdAplic);
        v("quSaidaDocsRef", quSaidaDocsRef);
        v("QuTipoCaract", QuTipoCaract);
        v("QuCaracteristicas", QuCaracteristicas);
        v("QuProdCBQ", QuProdCBQ);
        v("quTabVenc", quTabVenc);
        v("quTabVencDF", quTabVencDF);
        v("quAmbientesPedido", quAmbientesPedido);
        v("quAmbientes", quAmbientes);
    }
};
TDataSetsPesquisa& DataSetsPesquisa();
