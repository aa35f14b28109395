// The module's own rows of the entry table that answers Mor3Out70: name, arguments in order (name:kind), routine.
// The conditions these entries take are code-made texts by contract (their callers quote every value).
#include "auxiliary/uDataOutInterno.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include <QObject>

namespace {

// A dataset handed over as a QObject (a catalogue query), as the plain pointer the developer hook passes, or
// by its name in the data module's registry.
db::DataSet* DataSetDe(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString)
        return dmGlobal ? dmGlobal->DataSetPorNome(v.toString()) : nullptr;
    if (QObject* o = v.value<QObject*>())
        return dynamic_cast<db::DataSet*>(o);
    if (v.canConvert<void*>())
        return static_cast<db::DataSet*>(v.value<void*>());
    return nullptr;
}

QString Txt(const QVariantList& a, int i) { return a.value(i).toString(); }

// The 21 values of a document line; the serial-number window takes its integers 12 to 15 in another order.
QStringList ArgumentosLinha(bool janela)
{
    QStringList r{"produto:texto", "pedido:texto", "ordemCompra:texto", "ordemProducao:texto", "documento:texto",
                  "serie:texto", "operacao:texto", "cliente:texto", "filial:texto", "ordemServico:texto",
                  "ordemDevolucao:texto"};
    r << (janela ? QStringList{"itemOrdemProducao:inteiro", "contrato:inteiro", "sequenciaComposto:inteiro",
                               "itemContrato:inteiro"}
                 : QStringList{"contrato:inteiro", "sequenciaComposto:inteiro", "itemContrato:inteiro",
                               "itemOrdemProducao:inteiro"});
    r << "itemDocumento:inteiro" << "itemPedido:inteiro" << "data:data" << "itemDevolucao:inteiro"
      << "sequenciaComponente:inteiro" << "composto:texto";
    return r;
}

} // namespace

std::vector<EntradaOut> EntradasOutDoModulo()
{
    return {
        {"ShowJanelaOut", {"janela:texto"}, [](QVariantList& a) { ShowJanelaOut(Txt(a, 0)); return QVariant(); }},
        {"ShowCloseJanelaOut", {"janela:texto"}, [](QVariantList& a) { ShowCloseJanelaOut(Txt(a, 0)); return QVariant(); }},
        {"CriarDataOut", {}, [](QVariantList&) { CriarDataOut(); return QVariant(); }},
        {"RetornaOutQuery", {"query:texto"},
         [](QVariantList& a) {
             QueryOut* q = RetornaOutQuery(Txt(a, 0));
             return q ? QVariant::fromValue<QObject*>(q) : QVariant();
         }},
        {"RetornaLoteEmEstoque", {"produto:texto", "lote:texto", "condicao:texto"},
         [](QVariantList& a) { return QVariant(RetornaLoteEmEstoque(Txt(a, 0), Txt(a, 1), Txt(a, 2))); }},
        {"InserirRegistroNumerosSerieProduto",
         {"numeros:texto", "produto:texto", "status:texto", "pedido:texto", "ordemCompra:texto", "ordemProducao:texto",
          "ordemServico:texto", "contrato:texto", "composto:texto", "local:texto", "situacao:texto",
          "documento:texto", "cliente:texto", "operacao:texto", "serie:texto", "filial:texto"},
         [](QVariantList& a) {
             InserirRegistroNumerosSerieProduto(Txt(a, 0), Txt(a, 1), Txt(a, 2), Txt(a, 3), Txt(a, 4), Txt(a, 5), Txt(a, 6),
                                                Txt(a, 7), Txt(a, 8), Txt(a, 9), Txt(a, 10), Txt(a, 11), Txt(a, 12), Txt(a, 13),
                                                Txt(a, 14), Txt(a, 15));
             return QVariant();
         }},
        {"ExcluirRegistroNumerosSerieProduto", {"condicao:texto"},
         [](QVariantList& a) { ExcluirRegistroNumerosSerieProduto(Txt(a, 0)); return QVariant(); }},
        {"CarregaNumerosSerieProduto",
         {"produto:texto", "status:texto", "condicao:texto", "query:QObject", "reservado:texto"},
         [](QVariantList& a) -> QVariant {
             auto* q = dynamic_cast<db::Query*>(DataSetDe(a.value(3)));
             if (!q)
                 return 0;
             return CarregaNumerosSerieProduto(Txt(a, 0), Txt(a, 1), Txt(a, 2), *q, Txt(a, 4));
         }},
        {"RetornaProxNSDisponivel", {}, [](QVariantList&) { return QVariant(RetornaProxNSDisponivel()); }},
        {"RetornaRegrasValidacaoNumeroSerie", {"local:texto", "status:texto", "dataset:QObject"},
         [](QVariantList& a) {
             return QVariant(RetornaRegrasValidacaoNumeroSerie(Txt(a, 0), Txt(a, 1), DataSetDe(a.value(2))));
         }},
        {"NSGerarNumeroPorFaixaCorrente", {"inicial:texto", "final:texto"},
         [](QVariantList& a) { NSGerarNumeroPorFaixaCorrente(Txt(a, 0), Txt(a, 1)); return QVariant(); }},
        {"NSRetornaCondicaoSQL", ArgumentosLinha(false),
         [](QVariantList& a) { return QVariant(NSRetornaCondicaoSQL(LinhaNS::DeLista(a))); }},
        {"AbreNumeroSerie", ArgumentosLinha(true),
         [](QVariantList& a) { return QVariant(AbreNumeroSerie(LinhaNS::DeAbreNumeroSerie(a))); }},
        {"AbreCadastroCondicaoTriburatia", {}, [](QVariantList&) { AbreCadastroCondicaoTriburatia(); return QVariant(); }},
    };
}
