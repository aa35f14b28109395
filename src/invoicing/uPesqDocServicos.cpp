// The document pickers as the lower floors reach them (the sales order, the main window's toolbar, the search
// windows), filled at start-up where nobody filled them yet, and the entries the sibling packages call.
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocInterno.h"
#include "invoicing/uPesqDocSai.h"
#include "invoicing/uVendasSaldo.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/DataSet.h"
#include "sales/uServicosVendas.h"
#include "search/uServicosPesquisa.h"
#include <QByteArray>
#include <QDateTime>
#include <cstring>
#include <memory>

namespace {

// Connects the document pickers to code that cannot call them directly. At start-up a registered
// data module part puts lambdas into the empty slots of the sales, main window and search service
// tables, and its destructor empties the slots it filled. Each picker lambda turns the picker's
// separate results into the record or list its table expects. The exported functions at the end do
// the same for other packages, turning C strings and untyped pointers into Qt types and copying
// results back into the caller's buffers.
QString Valor(double v) { return QString::number(v, 'f', 2); }

class TdmPesquisaDocumentos final : public TdmParte {
public:
    // Only empty slots are filled, so a service set earlier by other code stays in place.
    explicit TdmPesquisaDocumentos(TdmGlobal&)
    {
        TServicosVendas& v = ServicosVendas();
        Preenche(v.SelecionaDocumentoSaida, [](DocumentoSelecionado& e) {
            QString situacao, caixa;
            // The picker writes into a local record that is copied out only on confirmation, so a
            // cancelled choice leaves the caller's record as it was. The situation and the cash
            // register have no field here and are dropped.
            DocumentoSelecionado n;
            if (!SelecionaDocumentoSaida(n.numero, n.serie, n.operacao, n.parceiro, n.filial, situacao, n.total, n.data,
                                         caixa))
                return false;
            e = n;
            return true;
        });
        Preenche(v.SelecionaDocumentoEntrada, [](DocumentoSelecionado& e) {
            QString situacao;
            DocumentoSelecionado n;
            if (!SelecionaDocumentoEntrada(n.numero, n.serie, n.operacao, n.parceiro, n.filial, situacao, n.total, n.data))
                return false;
            e = n;
            return true;
        });
        Preenche(v.SelecionaDocumentoEntradaMultiplaItem,
                 [](const QString& pedido) { return SelecionaDocumentoEntradaMultiplaItem(pedido); });
        Preenche(v.TfmVendasSaldo, [] { AbreVendasSaldo(); });
        TServicosPrincipal& p = ServicosPrincipal();
        Preenche(p.SelecionaDocumentoSaida, [](DocumentoEscolhido& e) {
            QString situacao, caixa;
            double total = 0;
            QDateTime data;
            DocumentoEscolhido n;
            if (!SelecionaDocumentoSaida(n.documento, n.serie, n.operacao, n.parceiro, n.filial, situacao, total, data,
                                         caixa))
                return false;
            n.texto = situacao;
            // The amount becomes text with a point and two decimals whatever the locale, 1234.5
            // giving "1234.50"; an invalid date gives an empty text.
            n.valor = Valor(total);
            n.data = data.toString("dd/MM/yyyy");
            n.complemento = caixa;
            e = n;
            return true;
        });
        TServicosPesquisa& q = ServicosPesquisa();
        // the keys in CarregarDocumento's order: document, customer, series, operation, branch
        Preenche(q.SelecionaDocumentoEntrada, [](QStringList& chaves) {
            QString d, s, o, c, f, situacao;
            double total = 0;
            QDateTime data;
            if (!SelecionaDocumentoEntrada(d, s, o, c, f, situacao, total, data))
                return false;
            // The picker returns the customer fourth, but the list needs it second. The first five
            // entries can thus go straight to CarregarDocumento below; situation, total and date
            // follow as extras.
            chaves = QStringList{d, c, s, o, f, situacao, Valor(total), data.toString("dd/MM/yyyy")};
            return true;
        });
        Preenche(q.CarregarDocumento, [](const QStringList& c) {
            // A list that is too short gives empty keys instead of reading past its end, and
            // without a fiscal module the call does nothing.
            if (TdmFiscal* f = dmFiscal())
                f->CarregarDocumento(c.value(0), c.value(1), c.value(2), c.value(3), c.value(4));
        });
    }
    // Empties only the slots recorded by Preenche, leaving services installed by others untouched.
    ~TdmPesquisaDocumentos() override
    {
        for (auto& limpa : limpar_)
            limpa();
    }

private:
    // Fills a slot and records how to empty it again. The recorded function holds a reference to
    // the slot, so the service table must outlive this part.
    template <class Servico, class Fn>
    void Preenche(Servico& membro, Fn fn)
    {
        if (membro)
            return;
        membro = fn;
        limpar_.push_back([&membro] { membro = nullptr; });
    }
    std::vector<std::function<void()>> limpar_;
};

// The registration runs while the program's static objects are initialised; the comma expression
// only serves to give the constant a value.
const bool parteRegistrada = (RegistrarParteDataModule("PesquisaDocumentos", [](TdmGlobal& dm) {
                                  return std::make_unique<TdmPesquisaDocumentos>(dm);
                              }),
                              true);

// A var text into the caller's buffer: false, nothing written, when it does not fit.
bool Cabe(const QString& texto, int capacidade)
{
    // Counts UTF-8 bytes plus the closing zero, not characters: "São" has three letters but needs
    // five bytes.
    return texto.toUtf8().size() + 1 <= capacidade;
}

// Checks all buffers in a first pass and writes in a second, so the caller gets either all texts
// or none. A null buffer counts as one that does not fit. Buffers and texts are paired by
// position, and the log gives the zero-based position that failed.
bool Devolve(std::initializer_list<std::pair<char*, int>> buffers, const QStringList& textos, const char* rotina)
{
    int i = 0;
    for (const auto& [buffer, capacidade] : buffers) {
        if (!buffer || !Cabe(textos.value(i), capacidade)) {
            Log(rotina, "Resultado não cabe no espaço do chamador: " + QString::number(i));
            return false;
        }
        ++i;
    }
    i = 0;
    for (const auto& [buffer, capacidade] : buffers) {
        const QByteArray b = textos.value(i++).toUtf8();
        // One byte more than the size is copied, to bring along the terminating zero that
        // QByteArray keeps after its data.
        std::memcpy(buffer, b.constData(), size_t(b.size()) + 1);
    }
    return true;
}

// A null pointer becomes an empty text, so callers may leave out a text argument.
QString Texto(const char* t) { return t ? QString::fromUtf8(t) : QString(); }

} // namespace

// Gives the entry an unmangled name and keeps it visible in the library, so that it can be looked
// up by name.
#define MOR3_EXPORTA extern "C" __attribute__((visibility("default")))


// The QString arguments select the C++ overload of the same name, so this does not call itself.
// The destination must have been converted to db::DataSet* before it became void*, because the
// cast back checks nothing.
MOR3_EXPORTA bool SaidaImportarItemCodigo(const char* produto, const char* quantidade, const char* documento,
                                           const char* serie, const char* filial, const char* sequencia, void* destino)
{
    if (!destino)
        return false;
    return SaidaImportarItemCodigo(Texto(produto), Texto(quantidade), Texto(documento), Texto(serie), Texto(filial),
                                   Texto(sequencia), *static_cast<db::DataSet*>(destino));
}

// The buffers are read before they are written, as the picker's starting values, so they must hold
// terminated text on entry or be null. False means either that nothing was chosen or that a result
// did not fit; the buffers are unchanged in both cases.
MOR3_EXPORTA bool SelecionaDocumentoSaidaMultiplaPV(char* documento, int cDocumento, char* serie, int cSerie,
                                                     char* operacao, int cOperacao, char* cliente, int cCliente,
                                                     char* filial, int cFilial)
{
    QString d = Texto(documento), s = Texto(serie), o = Texto(operacao), c = Texto(cliente), f = Texto(filial);
    if (!SelecionaDocumentoSaidaMultiplaPV(d, s, o, c, f))
        return false;
    return Devolve({{documento, cDocumento}, {serie, cSerie}, {operacao, cOperacao}, {cliente, cCliente}, {filial, cFilial}},
                   {d, s, o, c, f}, "[SelecionaDocumentoSaidaMultiplaPV]");
}

// Follows the same buffer rules; the two service order numbers only go in and are not returned.
MOR3_EXPORTA bool SelecionaDocumentoSaidaMultiplaOS(char* documento, int cDocumento, char* serie, int cSerie,
                                                     char* operacao, int cOperacao, char* cliente, int cCliente,
                                                     char* filial, int cFilial, int os, int osItem)
{
    QString d = Texto(documento), s = Texto(serie), o = Texto(operacao), c = Texto(cliente), f = Texto(filial);
    if (!SelecionaDocumentoSaidaMultiplaOS(d, s, o, c, f, os, osItem))
        return false;
    return Devolve({{documento, cDocumento}, {serie, cSerie}, {operacao, cOperacao}, {cliente, cCliente}, {filial, cFilial}},
                   {d, s, o, c, f}, "[SelecionaDocumentoSaidaMultiplaOS]");
}

MOR3_EXPORTA bool SelecionaInseriItemDocumentoSaida(const char* naoUsado1, void* destino, const char* quantidade,
                                                     const char* produto, const char* valorUnitario,
                                                     const char* naoUsado2, bool naoUsado3, bool naoUsado4,
                                                     const char* naoUsado5, const char* naoUsado6)
{
    // A null destination is refused before the picker opens, since the reference passed on needs a
    // real data set.
    if (!destino)
        return false;
    return SelecionaInseriItemDocumentoSaida(Texto(naoUsado1), *static_cast<db::DataSet*>(destino), Texto(quantidade),
                                             Texto(produto), Texto(valorUnitario), Texto(naoUsado2), naoUsado3,
                                             naoUsado4, Texto(naoUsado5), Texto(naoUsado6));
}

MOR3_EXPORTA bool EntradaImportarItemCodigo(const char* produto, const char* quantidade, const char* n1,
                                             const char* n2, const char* n3, const char* n4, const char* documento,
                                             const char* serie, const char* filial, const char* sequencia,
                                             void* destino)
{
    if (!destino)
        return false;
    // The texts are passed on in the order received, so both parameter lists must change together:
    // with all of them QString, a swapped pair would still compile.
    return EntradaImportarItemCodigo(Texto(produto), Texto(quantidade), Texto(n1), Texto(n2), Texto(n3), Texto(n4),
                                     Texto(documento), Texto(serie), Texto(filial), Texto(sequencia),
                                     *static_cast<db::DataSet*>(destino));
}

