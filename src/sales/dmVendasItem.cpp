// The item rules of the sales order at entry: a new item's defaults, the product code typed and changed
// (the product's data, refusals, commission, taxes, prices and discounts in their order), the other fields
// that lead to a product, and the display texts of the item's coded columns.
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uServicosVendas.h"
#include "search/uPesquisaProdutos.h"
#include "core/uDataModInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "products/dmProdutos.h"
#include "search/uPesquisaVendas.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <QStringLiteral>
#include <QLatin1String>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

using vendas::Desligado;
using vendas::EmEdicao;
using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;
using FieldEvento = std::function<void(db::Field&)>;

namespace {


// ---------------------------------------------------------------- display texts of coded item columns
struct TextoCodigo {
    const char* codigo;
    const char* texto;
};
// One row per coded column. The three sources of text rank as list, domain, then the code itself
// or "", so a row with a domain never gets as far as outroVazio.
struct ExibicaoItem {
    const char* coluna;
    std::vector<TextoCodigo> codigos;
    const char* dominio = "";       // SIMNAO columns: the domain's text (the list first, for its exceptions)
    bool outroVazio = false;        // a code outside the list shows "" instead of itself
};

// Rows are looked up by column name when LigaRegrasItem attaches the display handlers, so a column
// named here must exist as a field of quVendaItem.
const std::vector<ExibicaoItem>& ExibicoesItem()
{
    // Static because the OnGetText handlers hold references to these rows for as long as the
    // dataset lives; a list built per call would leave them dangling.
    static const std::vector<ExibicaoItem> l{
        {"VEITENTREGA", {{"I", "Imediata"}, {"F", "Futura"}, {"E", "Entregue"}, {"C", "Cancelado"}}},
        {"VEITFOTO", {}, "SIMNAO"},
        {"VEITLIBERADOSENHA", {}, "SIMNAO"},
        {"VEITQUANTIDADEALTERADA", {}, "SIMNAO"},
        {"VEITSERVICO", {}, "SIMNAO"},
        {"VEITPROMOCAO", {{"C", "Cliente"}}, "SIMNAO"},
        {"VEITOPCAOMANUAL", {{"N", "Normal"}, {"I", "Impresso"}}, "", true},
        {"VEITENCOMENDASIT", {{"I", "Imediato"}, {"F", "Futuro"}, {"P", "Pago"}, {"N", "Nenhum"}}, "", true},
        {"VEITENCOMENDACONF", {{"S", "Sim"}, {"L", "Liberado"}, {"E", "Entregue"}, {"N", "Não"}}, "", true},
        {"VEITAPROVACAO", {{"A", "Aprovado"}, {"N", "Não Aprovado"}}},
    };
    return l;
}

// The explicit list is tried before the domain, so VEITPROMOCAO "C" reads "Cliente" while its
// other codes go to the SIMNAO text. With no domain, an unlisted "X" shows as "X" in VEITENTREGA
// and as "" in VEITOPCAOMANUAL.
QString TextoExibido(const ExibicaoItem& e, const db::Field& f)
{
    const QString codigo = f.AsString();
    for (const TextoCodigo& c : e.codigos)
        if (codigo == QString::fromUtf8(c.codigo))
            return QString::fromUtf8(c.texto);
    if (*e.dominio)
        return RetornaSituacaoEquivalente(codigo, QString::fromLatin1(e.dominio));
    return e.outroVazio ? QString() : codigo;
}

// ---------------------------------------------------------------- field rules of the item
enum class EventoItem { Mudanca, Validacao, Texto };
// One rule of one field. A Mudanca or Validacao row fills regra, a Texto row leaves regra empty
// and fills texto; calling the wrong one would call an empty std::function, which throws. A field
// may have one row for each kind of event.
struct RegraItem {
    const char* campo;
    EventoItem evento;
    std::function<void(TdmVendas&, db::Field&)> regra;
    std::function<void(TdmVendas&, db::Field&, const QString&)> texto = {};
};

// The stock of the locations the product search chose, when it shows them; else the product's stock.
QString EstoqueLocal()
{
    // The helper answers a whole select column, leading comma and alias included, or a blank text
    // when no location is to be shown. Both forms returned here end in the same alias, so
    // SelecaoProduto can splice either one in.
    const QString locais = RetornaSQLCampoEstoque("prod.CODIGO", "ESTOQUE_LOCAL").trimmed();
    if (locais.isEmpty())
        return QStringLiteral("prod.ESTOQUE as ESTOQUE_LOCAL");
    // ", (select ...) as ESTOQUE_LOCAL": a sum over no location rows reads 0
    const QString soma = locais.mid(1).section(" as ESTOQUE_LOCAL", 0, 0).trimmed();
    // The bare expression is wrapped again because sum over no rows is null, and the item would
    // show an empty stock where 0 is meant.
    return "coalesce(" + soma + ", 0) as ESTOQUE_LOCAL";
}

// The product columns the entry reads; the stock is the branch's locations' under PRESTOQUEPORFILIAL "S".
QString SelecaoProduto(bool estoquePorFilial, bool numerico)
{
    // With the branch's stock the subquery brings a "?" of its own, placed before the one of the
    // product code. The caller therefore has to bind the branch first and the code second; without
    // it the code is the sole parameter.
    const QString estoque =
        estoquePorFilial
            ? QStringLiteral("(select coalesce(sum(coalesce(po.POENTRADA, 0) - coalesce(po.POSAIDA, 0)), 0) from ACEC11PO po "
                             "where po.PRCODIGO = prod.CODIGO and po.LECODIGO in (select hl.HLCHAVE from AUGC02HL hl "
                             "where hl.HLID = 'L' and hl.HLLOCAL = ?))")
            : QStringLiteral("prod.ESTOQUE");
    // The numeric form compares values instead of spelling, so 123 finds a product stored as
    // "00123". The case lets only all-digit codes reach the cast; for the others it yields null,
    // which matches nothing, where a bare cast would fail the whole select. "first 1" keeps the
    // answer to one row when two spellings share a number.
    return "select first 1 prod.CODIGO, prod.DESCRICAO, prod.DESCONTO, prod.COM_FAB_S_FS, prod.PRATIVO, prod.PRIMUNE, "
           "prod.PRFATORPONTUCAOTROCA, prod.ICMS_PARA_REDUCAO, prod.OUTRO_CODIGO, prod.UNIDADE_MEDIDA, "
           "prod.COD_EMB_COLECAO, prod.PRCOR, prod.PRGARANTIA, prod.PRTAMANHO, prod.PRPOSICIONAMENTO, prod.PRTIPOGIRO, "
           "prod.COD_LISTA_PRECO, prod.ESTOQUE_MINIMO, prod.PCO_VDA_ANTERIOR, prod.PRPRECOSUGERIDO, " +
           estoque +
           " as ESTOQUE, prod.PCO_CUSTO, prod.CLASSIFICACAO_FISCAL, prod.PCO_MOEDA, prod.PCO_VENDA, "
           "prod.PRCODIGOALTERNATIVO, prod.PRDESCRICAOCOMERCIAL, prod.OFCODIGO, prod.COMISSAO, prod.PRCODIGOFORNECEDOR, "
           "prod.PERCENTUAL_ICMS, prod.AIQ_IPI, prod.PRCMV, prod.COMPLEMENTO_DESC, prod.QTDE_PRODUCAO, "
           "prod.PRPRECOPROMOCIONAL, prod.PRDATAPROMOCAO, prod.PRQUANTIDADEPROMOCAO, prod.PRINICIOPROMOCAO, "
           "prod.GRUPO, prod.PRCMVMOEDA, prod.MOMOEDA, prod.GRCODIGOSUBGRUPO, " + EstoqueLocal() + ", mar.MARCA "
           "from ACEC1101 prod left outer join ACEC1301 mar on mar.CODIGO = prod.COD_EMB_COLECAO where " +
           (numerico ? QStringLiteral("case when trim(prod.CODIGO) similar to '[0-9]+' then cast(trim(prod.CODIGO) as "
                                      "bigint) end = ?")
                     : QStringLiteral("prod.CODIGO = ?"));
}

} // namespace

// ---------------------------------------------------------------- new item
void TdmVendas::quVendaItemBeforeInsert(db::DataSet&)
{
    TraceScope t("[TdmGlobal.quVendaItemBeforeInsert]");
    // Forgets the quantity read from the last scanned code; otherwise FechamentoEntradaProduto
    // could give this item the quantity of the one before.
    rFatorCodigoBarras = 0;
    // MostraAviso with true ends the operation by an exception, and the code after such a call
    // counts on not being reached. The false form only informs.
    if (!quVenda.Active() || quVenda.IsEmpty())
        MostraAviso(QStringLiteral("Informe os dados do pedido."), true);
    // An order still being inserted is stored first, so the item has an order row to belong to.
    // The number is read after the save, and so is the one the order was stored with.
    if (quVenda.State() == db::DataSetState::dsInsert) {
        dm_.SalvarAlteracoes(quVenda);
        pedidoSemItens_ = quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    }
    // Checked on the values the order holds after the save above, and before the new item exists,
    // so a refusal leaves no half-made item behind.
    ImpedirAlteracaoPedidoReservado(quVenda.FieldByName("NUMERO_PEDIDO").AsString(), Opcao("PVTRANCARESERVA"),
                                    quVenda.FieldByName("CODIGO_VENDEDOR").AsString(),
                                    quVenda.FieldByName("VEPEDIDOIMPRESSO").AsString(),
                                    quVenda.FieldByName("IMPRESSO_NF").AsString(),
                                    quVenda.FieldByName("ASCODIGO").AsInteger());
}

void TdmVendas::quVendaItemNewRecord(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quVendaItemNewRecord]");
    auto campo = [&ds](const char* c) -> db::Field& { return ds.FieldByName(c); };
    {
        // Zeroing the float fields also touches VEQUANTIDADEIMPRESSA, whose change rule can ask
        // the user how to calculate the item. With the handler off, a new item does not raise that
        // question.
        Desligado<FieldEvento> impressa(campo("VEQUANTIDADEIMPRESSA").OnChange);
        TdmGlobal::ZerarFloatField(ds);
    }
    const int cliente = NumeroCliente();
    campo("DATA_EMISSAO").SetValue(quVenda.FieldByName("DATA_EMISSAO").AsVariant());
    campo("AOCODIGO").SetAsInteger(0);
    campo("VEITLIBERAPRODUCAO").SetAsString(cliente == 17 ? "N" : "S");
    campo("VEITENTREGA").SetAsString("I");
    for (const char* c : {"VEITFOTO", "VEITTOTALALTERADO", "VEITENCOMENDACONF", "VEITENCOMENDASIT"})
        campo(c).SetAsString("N");
    // A starting quantity of 1 is given just where negative stock is accepted; under the other
    // settings the quantity stays at the 0 left by the zeroing above.
    if (Opcao("ACEITA_NEGATIVO").toUpper() == "S") {
        campo("QUANTIDADE").SetAsFloat(1);
        if (Opcao("PVPARCIALUNICO").toUpper() == "S")
            campo("VEITENTREGATOTAL").SetAsFloat(1);
    }
    // A branch without a location gives "", which the LECODIGO rule accepts as no location chosen.
    if (Opcao("LOCALESTOQUE").toUpper() == "S")
        campo("LECODIGO").SetAsString(TextoDe(Valor(dm_, "select first 1 CODIGO from ACEC1401 where LEFILIAL = ?",
                                                  {quVenda.FieldByName("VELOCAL").AsString()})));
    const QString vendedor = quVenda.FieldByName("CODIGO_VENDEDOR").AsString();
    if (!vendedor.trimmed().isEmpty()) {
        campo("FOCODIGOVENDEDOR").SetAsString(vendedor);
        // The seller's own percentage is a starting value: ComissaoEntrada may write over it once
        // the product is known. A seller without a row or with a null percentage gives 0.
        const QString usuarioVendedor = Opcao("PVUSUARIOVENDEDOR").toUpper();
        if (usuarioVendedor == "C" || usuarioVendedor == "2")
            campo("VEITCOMISSAO").SetAsFloat(NumeroDe(Valor(dm_, "select FCOMISSAO from AUGC0501 where FCOD = ?", {vendedor})));
    }
    // Runs after the branch's default location, so it meets the row with LECODIGO already filled
    // in.
    VerificaLocalEstoqueOperacao(quVenda.FieldByName("OPERACAO").AsString(), "LECODIGO",
                                 quVenda.FieldByName("CODIGO_CLIENTE").AsString(), &ds);
    // Has to stay below the starting quantity: the validation rule of QUANTIDADE marks this flag
    // "S", and an item whose quantity nobody touched would count as altered.
    campo("VEITQUANTIDADEALTERADA").SetAsString("N");
    if (cliente == 17 && !quVenda.FieldByName("VECAMPOFILTRO").AsString().trimmed().isEmpty())
        campo("VEITCAMPOFILTRO").SetAsString(quVenda.FieldByName("VECAMPOFILTRO").AsString());
    // Kept last so that the event's own handling finds the defaults in place.
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

// ---------------------------------------------------------------- product code
void TdmVendas::quVendaItemCODIGOSetText(db::Field& campo, const QString& texto)
{
    TraceScope t("[TdmGlobal.quVendaItemCODIGOSetText]");
    QString produto;
    double quantidade = 0;
    // Refuses an inactive product while its code is still only typed text, before the field
    // changes and the entry starts. EntradaProduto tests PRATIVO again, for codes that arrive by
    // another way than typing.
    if (Opcao("PVPESQAPOSSALVO").toUpper() == "A") {
        const QString codigo = RetornaCodigoProduto(texto, {}, produto, quantidade);
        if (TextoDe(Valor(dm_, "select coalesce(PRATIVO, '') from ACEC1101 where CODIGO = ?", {codigo})).trimmed() == "N")
            MostraAviso(QStringLiteral("O produto está inativo, verifique o cadastro."), true);
    }
    // With the grid in use, a filled code cannot be swapped for another one: the item is cancelled
    // and must be entered anew. Typing the same text again, or the first code of a blank item,
    // passes.
    const QString grade = Opcao("PRGRADE").toUpper();
    if ((grade == "S" || grade == "M") && texto != campo.AsString() && !campo.AsString().trimmed().isEmpty()) {
        dm_.CancelarAlteracoes(quVendaItem);
        MostraAviso(QStringLiteral("Atenção! Parâmetro de Grade Habilitado.\rExclua o item e insira novamente.\rOperação cancelada."),
                    true);
    }
    // The lookup above may have left a quantity here; it is cleared so that the factor comes from
    // this lookup alone.
    quantidade = 0;
    const QString codigo = RetornaCodigoProduto(texto, {}, produto, quantidade);
    // Must be stored before the field is set: setting the code runs the whole entry, and its
    // closing steps read the factor to fill QUANTIDADE.
    rFatorCodigoBarras = quantidade;
    campo.SetAsString(codigo);
}

namespace {

// The product's row for an item's entry, on a statement kept prepared for the session (a file import enters
// thousands of items); an entry that starts inside another (a kit's, a combo's) opens a query of its own, as
// the outer entry still reads its row.
class ProdutoDaEntrada {
public:
    // Chooses between the kept statement and a query of its own by whether another instance is
    // alive. Either way the row stays open until the destructor.
    ProdutoDaEntrada(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
    {
        // One count for all instances, since they compete for the same kept statement. It rises
        // only after a successful open: a constructor that throws gets no destructor call, and a
        // count raised earlier would never come down again.
        static int emUso = 0;
        if (emUso > 0) {
            propria_ = std::make_unique<db::Query>(&dm.Database1, &dm.IBTransaction1, "quProdutoItem");
            vendas::Abre(*propria_, sql, valores);
            q_ = propria_.get();
            ++emUso;
            emUso_ = &emUso;
            return;
        }
        QString texto;
        int n = 0;
        // Turns each "?" into a numbered name, so "a = ? and b = ?" becomes "a = :P1 and b = :P2".
        // A question mark inside a quoted text would be counted too, so the statement must hold
        // none but its parameters.
        for (const QChar c : sql)
            texto += c == '?' ? QString(":P%1").arg(++n) : QString(c);
        q_ = &dm::ComandoDoModulo(dm, texto, dm.IBTransaction1);
        // Follows the binding rule of vendas::Abre: an empty text binds null. A value missing from
        // the list also binds null, so a leftover from the previous product cannot stay in the
        // kept statement.
        for (int i = 0; i < n; ++i)
            q_->ParamByName(QString("P%1").arg(i + 1))
                .SetValue(i < valores.size() && !(valores[i].typeId() == QMetaType::QString && valores[i].toString().isEmpty())
                              ? valores[i]
                              : QVariant());
        q_->Open();
        ++emUso;
        emUso_ = &emUso;
    }
    ~ProdutoDaEntrada()
    {
        // The kept statement is closed but not destroyed, ready for the next product; a private
        // query goes away with propria_. Errors of the close are swallowed because this may run
        // while another exception unwinds, where a second one would end the program.
        --*emUso_;
        if (!propria_) {
            try {
                q_->Close();
            } catch (...) {
            }
        }
    }
    // A copy would lower the count twice and close the row under the other object.
    ProdutoDaEntrada(const ProdutoDaEntrada&) = delete;
    ProdutoDaEntrada& operator=(const ProdutoDaEntrada&) = delete;
    db::Query& operator*() { return *q_; }

private:
    // Points at the constructor's static count, which the destructor cannot name by itself.
    int* emUso_ = nullptr;
    std::unique_ptr<db::Query> propria_;
    // Not owned: it refers either to propria_ or to the statement the module keeps.
    db::Query* q_ = nullptr;
};

} // namespace

// The path of an entry: settle the code (kit, repetition, numeric form), read the product's row,
// run EntradaProduto on it, then FechamentoEntradaProduto. A refusal or failure inside the try
// cancels the item and skips the closing steps. A blank code goes straight to the closing steps.
void TdmVendas::quVendaItemCODIGOChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quVendaItemCODIGOChange]");
    QString codigo = campo.AsString();
    // Stands outside the try, so this refusal goes up to whoever set the code and the item is not
    // cancelled here.
    if (NumeroCliente() == 18 && !codigo.trimmed().isEmpty()) {
        bool ok = false;
        codigo.trimmed().toDouble(&ok);
        if (!ok)
            MostraAviso(QStringLiteral("Para carregar itens do combo, use o campo específico acima."), true);
    }
    if (!codigo.trimmed().isEmpty()) {
        try {
            // a kit holding the product may be sold instead; the entry goes on with the kit (stored with this
            // handler off, so the kit's entry runs once)
            if (Opcao("UGOFERECEKIT").toUpper() == "S" && dmProdutos()) {
                QString kit;
                dmProdutos()->OferecerKit(codigo, kit);
                if (!kit.trimmed().isEmpty()) {
                    Desligado<FieldEvento> mudanca(campo.OnChange);
                    campo.SetAsString(kit);
                    // The rest of the entry reads this variable, not the field, so both must carry
                    // the kit's code.
                    codigo = kit;
                }
            }
            // Comes after the kit offer, so the search for a repeated product uses the code that
            // will really be sold.
            VerificaVendaProdutoRepetido(codigo, "codigo", quVendaItem, "QUANTIDADE",
                                         " and numero_pedido = " + StrToSQL(quVenda.FieldByName("NUMERO_PEDIDO").AsString()),
                                         "avec85it");
            const bool numerico = NumeroCliente() == 5;
            QVariantList valores;
            // The order of the values must follow SelecaoProduto: the branch, when its stock is
            // wanted, goes in before the code.
            const bool porFilial = Opcao("PRESTOQUEPORFILIAL").toUpper() == "S";
            if (porFilial)
                valores << dm_.FilialAtual();
            // Compares the code as a number, so leading zeros do not matter. A text that is no
            // whole number cannot match and is refused before the product is read.
            if (numerico) {
                bool ok = false;
                const qint64 n = codigo.trimmed().toLongLong(&ok);
                valores << (ok ? QVariant(n) : QVariant(qint64(-1)));
                if (!ok)
                    MostraAviso(QStringLiteral("Produto não cadastrado."), true);
            } else {
                valores << codigo;
            }
            // inside the import's loop each product's row is read once (nothing in the loop writes it but its
            // reservation, which the fiscal part keeps running)
            std::unique_ptr<ProdutoDaEntrada> lido;
            // Points at one of two owners: the import's stored copy, or the open query held by
            // lido. lido is declared outside the branch so that its row is still open while
            // EntradaProduto reads it.
            db::DataSet* linha = nullptr;
            if (laco_.ativo) {
                QStringList chave;
                for (const QVariant& v : valores)
                    chave << v.toString();
                // The key is the bound values joined by a line break, branch included when it
                // counts. The reference creates the slot empty; if the read fails it stays empty,
                // and the next item with this product reads again.
                std::unique_ptr<db::MemTable>& guardado = laco_.produtos[chave.join('\n')];
                if (!guardado) {
                    // Lives only for the copy, so the kept statement is free again before
                    // EntradaProduto runs and may start an inner entry.
                    ProdutoDaEntrada lida(dm_, SelecaoProduto(porFilial, numerico), valores);
                    auto copia = std::make_unique<db::MemTable>("quProdutoItem");
                    copia->CopyFrom(*lida);
                    guardado = std::move(copia);
                }
                // The stored copy serves many items, so it is set back to its row before each use.
                // A product not found is stored as an empty table and refused below without
                // another read.
                guardado->First();
                linha = guardado.get();
            } else {
                lido = std::make_unique<ProdutoDaEntrada>(dm_, SelecaoProduto(porFilial, numerico), valores);
                linha = &**lido;
            }
            db::DataSet& produto = *linha;
            if (produto.IsEmpty())
                MostraAviso(QStringLiteral("Produto não cadastrado."), true);
            // The number may have matched a different spelling, such as 123 typed for "00123". The
            // item takes the stored spelling, with the handler off so that the correction does not
            // start a second entry.
            if (numerico && produto.FieldByName("CODIGO").AsString() != codigo) {
                Desligado<FieldEvento> mudanca(campo.OnChange);
                campo.SetAsString(produto.FieldByName("CODIGO").AsString());
            }
            EntradaProduto(produto);
        } catch (const std::exception& e) {
            // A deliberate stop has already shown its notice, so only the other errors are
            // reported here.
            if (!OperacaoAbortada(e))
                TratarExcecaoBanco("TdmGlobal.quVendaItemCODIGOChange", e);
            // The code is blanked and the item cancelled, so no item half filled from a refused
            // product can be posted. The item may already be out of editing by now, hence the
            // test.
            if (quVendaItem.Active() && EmEdicao(quVendaItem)) {
                quVendaItem.FieldByName("CODIGO").Clear();
                dm_.CancelarAlteracoes(quVendaItem);
            }
            return;
        }
    }
    // The closing steps write fields, which needs the item still in edit or insert; a step of the
    // entry may have posted or cancelled it.
    if (quVendaItem.Active() && EmEdicao(quVendaItem))
        FechamentoEntradaProduto();
}

// Steps 4.4 to 4.26 of the entry, on the product found.
void TdmVendas::EntradaProduto(db::DataSet& produto)
{
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    auto prod = [&produto](const char* c) -> db::Field& { return produto.FieldByName(c); };
    // Taken from the product's row and not from the field, so later lookups use the code exactly
    // as it is registered. The refusals below come before the product's data is copied to the
    // item.
    const QString codigo = prod("CODIGO").AsString();
    const QString cliente = quVenda.FieldByName("CODIGO_CLIENTE").AsString();
    // ---- refusals
    if (Opcao("PVCONTACOMISSAO").toUpper() == "8" && quVenda.FieldByName("TIPO_OP").AsString() == "8" &&
        prod("COM_FAB_S_FS").AsString() != "6") {
        item("CODIGO").Clear();
        MostraAviso(QStringLiteral("Para operação/transação tipo 8 é permitida apenas venda de produtos de origem 6."), true);
    }
    // The customer's list is ACEC11PD: under this option a product with no row there for the
    // customer is refused, so a customer with no rows at all can buy nothing.
    if (Opcao("CLAPENASPERMITIDO").toUpper() == "S" &&
        Valor(dm_, "select count(*) from ACEC11PD where CLCODIGO = ? and PRCODIGO = ?", {cliente, codigo.toUpper()})
                .toInt() == 0)
        MostraAviso(QStringLiteral("Produto não permitido para esse cliente."), true);
    if (prod("PRATIVO").AsString() == "N")
        MostraAviso(QStringLiteral("Produto está inativo."), true);
    if (prod("PRIMUNE").AsString() == "S" &&
        TextoDe(Valor(dm_, "select CLINSCRICAOGP from AUGC0301 where CODIGO_CLIENTE = ?", {cliente})).trimmed().isEmpty()) {
        item("CODIGO").Clear();
        MostraAviso(QStringLiteral("Cliente não possui inscrição GP para venda de produtos com imunidade!"), true);
    }
    // ---- the product's data
    item("VEITFATORPONTUACAO").SetValue(prod("PRFATORPONTUCAOTROCA").AsVariant());
    item("ICMS_PARA_REDUCAO").SetValue(prod("ICMS_PARA_REDUCAO").AsVariant());
    item("ORIGEM").SetValue(prod("COM_FAB_S_FS").AsVariant());
    item("OUTRO_CODIGO").SetValue(prod("OUTRO_CODIGO").AsVariant());
    item("VEITUNIDADE").SetValue(prod("UNIDADE_MEDIDA").AsVariant());
    item("COD_EMB_COLECAO").SetValue(prod("COD_EMB_COLECAO").AsVariant());
    item("MARCA").SetValue(prod("MARCA").AsVariant());
    item("GRUPO").SetValue(prod("GRUPO").AsVariant());
    // Cut to the size of the target field, which may be shorter than the product's group. Its
    // change rule fills the group's description, and ComissaoEntrada later reads the code, so this
    // has to come before the commission.
    item("GRCODIGO").SetAsString(prod("GRUPO").AsString().left(item("GRCODIGO").Size));
    for (const char* c : {"PRCOR", "PRGARANTIA", "PRTAMANHO", "PRPOSICIONAMENTO", "PRTIPOGIRO"})
        item(c).SetValue(prod(c).AsVariant());
    {
        // The change rule of this field looks up a product by list code and sets CODIGO, which
        // would start the entry again from inside itself.
        Desligado<FieldEvento> lista(item("COD_LISTA_PRECO").OnChange);
        item("COD_LISTA_PRECO").SetValue(prod("COD_LISTA_PRECO").AsVariant());
    }
    for (const char* c : {"ESTOQUE_MINIMO", "PCO_VDA_ANTERIOR", "PRPRECOSUGERIDO", "ESTOQUE_LOCAL"})
        item(c).SetValue(prod(c).AsVariant());
    item("ESTOQUE_TOTAL").SetValue(prod("ESTOQUE").AsVariant());
    item("VEITCUSTO").SetAsFloat(prod("PCO_CUSTO").AsFloat());
    // The currency goes in before the amount: its rule fetches the rate, and the rule of
    // VEITVALORMOEDA then multiplies the two into VALOR. With a rate of 5 and an amount of 10,
    // VALOR becomes 50. A product without a currency leaves the item's as it is.
    if (!prod("MOMOEDA").AsString().trimmed().isEmpty())
        item("MOCODIGO").SetAsString(prod("MOMOEDA").AsString());
    item("VEITVALORMOEDA").SetAsFloat(prod("PCO_MOEDA").AsFloat());
    // no alternative product: no row to read (an empty code binds null, which no product has)
    const QString alternativo = prod("PRCODIGOALTERNATIVO").AsString();
    // The prefix in the key keeps these costs apart from the exchange rates, which are also read
    // through LidoNoLaco. An alternative code without a product row counts as cost 0.
    item("VEITCUSTOALTERNATIVO")
        .SetAsFloat(alternativo.isEmpty() ? 0.0 : LidoNoLaco("PCO_CUSTO\n" + alternativo, [&] {
                                                      return QVariant(NumeroDe(Valor(
                                                          dm_, "select PCO_CUSTO from ACEC1101 where CODIGO = ?", {alternativo})));
                                                  }).toDouble());
    item("PRDESCRICAOCOMERCIAL").SetValue(prod("PRDESCRICAOCOMERCIAL").AsVariant());
    item("UNIDADE_MEDIDA").SetValue(prod("UNIDADE_MEDIDA").AsVariant());
    if (!prod("OFCODIGO").AsString().trimmed().isEmpty())
        item("VEITCFOP").SetAsString(prod("OFCODIGO").AsString());
    if (Opcao("PRCADASTRO").toUpper() == "P") {
        // Only the first 400 characters are shown, and the notice is of the informing kind, so the
        // entry goes on after it.
        const QString obs = TextoDe(Valor(dm_, "select OBTEXTO from AUGC70OB where OBID = 'P' and OBSEQUENCIA = 0 and OBCODIGO = ?",
                                        {codigo}))
                                .left(400);
        if (!obs.trimmed().isEmpty())
            MostraAviso("Observações do Produto:\r" + obs);
    }
    ComissaoEntrada(produto);
    {
        // Detached because the rule of this field starts the search by manufacturer's code, which
        // is handed CODIGO to fill; here the product is already known.
        Desligado<FieldEvento> fornecedor(item("PRCODIGOFORNECEDOR").OnChange);
        item("PRCODIGOFORNECEDOR").SetValue(prod("PRCODIGOFORNECEDOR").AsVariant());
    }
    const QString preferido = Opcao("LECODIGOPREF");
    // The preferred location replaces the one given by the new-item defaults. Where negative stock
    // is refused, it is taken only if it holds more than 0 of the product; without the fiscal part
    // that cannot be asked, and the earlier location stays.
    if (!preferido.isEmpty()) {
        bool tomar = true;
        if (Opcao("ACEITA_NEGATIVO").toUpper() == "N") {
            double saldo = 0, entrada = 0, saida = 0;
            tomar = dmFiscal() && dmFiscal()->QuantidadeLocalProduto(preferido, codigo, saldo, entrada, saida) > 0;
        }
        if (tomar)
            item("LECODIGO").SetAsString(preferido);
    }
    // ICMS and IPI rates
    if (quVenda.FieldByName("OFISENTOIE").AsString() == "C" && quVenda.FieldByName("CLIE").AsString().toUpper() == "ISENTO")
        item("ICMS").SetAsFloat(prod("PERCENTUAL_ICMS").AsFloat());
    else if (quVenda.FieldByName("ASSUME_ICMS_SN").AsString().toUpper() != "N")
        item("ICMS").SetAsFloat(prod("PERCENTUAL_ICMS").AsFloat());
    else
        item("ICMS").SetAsFloat(quVenda.FieldByName("ICMS").AsFloat());
    // An order that does not charge IPI per item leaves the rate untouched. The change rule of IPI
    // also refreshes the values with tax, from the VALOR the item has at this moment; the closing
    // steps compute the unit value again from the final price.
    if (quVenda.FieldByName("VAL_ITEM_IPI").AsString() != "N")
        item("IPI").SetAsFloat(prod("AIQ_IPI").AsFloat());
    {
        // Under PRCADASTRO "D" a change of the description opens the product search, which must
        // not happen when the entry itself fills it.
        Desligado<FieldEvento> descricao(item("DESCRICAO").OnChange);
        item("DESCRICAO").SetValue(prod("DESCRICAO").AsVariant());
    }
    // Setting DESCONTO recalculates the item through its change rule. Under the two exceptions the
    // product's own discount is not taken over here.
    if (Opcao("PRGRUPODESCONTO").toUpper() != "D" && NumeroCliente() != 2)
        item("DESCONTO").SetAsFloat(prod("DESCONTO").AsFloat());
    item("PCO_VENDA").SetAsFloat(prod("PCO_VENDA").AsFloat());
    item("PCO_CUSTO").SetAsFloat(prod("PCO_CUSTO").AsFloat());
    item("PRCMV").SetAsFloat(prod("PRCMV").AsFloat());
    item("VEITCMV").SetAsFloat(prod("PRCMV").AsFloat());
    item("COMPLEMENTO").SetValue(prod("COMPLEMENTO_DESC").AsVariant());
    // inside the import's run the product's reservation is written at its end: the figure it holds by now
    const double reservado = dmFiscal() ? dmFiscal()->ReservaDoProduto(prod("CODIGO").AsString(), prod("QTDE_PRODUCAO").AsFloat())
                                        : prod("QTDE_PRODUCAO").AsFloat();
    // ESTOQUE on the item is what can still be sold, not what is in store: 100 in stock with 30
    // reserved shows 70. The full stock stays in ESTOQUE_TOTAL.
    item("ESTOQUE").SetAsFloat(prod("ESTOQUE").AsFloat() - reservado);
    item("RESERVADO").SetAsFloat(reservado);
    // Keeps the reservation read from the product's row beside the one really used, since the two
    // can differ while an import holds back its writes.
    laco_.estoqueProduto = prod("ESTOQUE").AsFloat();
    laco_.reservaLida = prod("QTDE_PRODUCAO").AsFloat();
    laco_.reservaUsada = reservado;
    // a kit's availability from its components
    const QString origem = prod("COM_FAB_S_FS").AsString();
    if (Opcao("GPPESQPRODCALCULO").toUpper() == "M" && prod("UNIDADE_MEDIDA").AsString().trimmed().toUpper() == "CJ" &&
        (origem == "2" || origem == "3")) {
        // The kit can be made as often as its scarcest component allows. With 10 free at 3 per kit
        // (3.33) and 8 free at 2 per kit (4), the minimum is 3.33, so 3 kits. Components of
        // quantity 0 are left out, as they would divide by zero.
        const QVariant menor = Valor(dm_, "select min((coalesce(c.ESTOQUE, 0) - coalesce(c.QTDE_PRODUCAO, 0)) / cm.CMQUANTIDADE) "
                                          "from AGPC03CM cm join ACEC1101 c on c.CODIGO = cm.CMCODIGO "
                                          "where cm.PRCODIGO = ? and cm.CMQUANTIDADE <> 0",
                                     {codigo});
        // Null means no usable component row, and the kit keeps the figure from its own stock.
        // Otherwise the result replaces that figure, rounded down to whole kits and never below 0.
        if (!menor.isNull()) {
            const double m = menor.toDouble();
            item("ESTOQUE").SetAsFloat(m >= 0 ? std::floor(m) : 0);
        }
    }
    const QString obsItem = Opcao("OCIMPORTAOBSITEM").toUpper();
    if (obsItem == "P" || obsItem == "A") {
        const QString numero = quVenda.FieldByName("NUMERO_PEDIDO").DisplayText();
        // The notes are stored under the order and the item's number, so a new item must receive
        // its number before they are imported. An item being edited already has one.
        if (quVendaItem.State() == db::DataSetState::dsInsert)
            item("COD").SetAsInteger(SequenciaVendasItem(numero));
        ImportaObservacaoAdicional(codigo, "0", "P", numero, item("COD").AsString(), "V");
        dm_.ConfirmaRetendo();
    }
    // ---- prices and discounts, in their order
    PrecoBase(produto);
    DescontoEntrada(produto);
    OrigemDoPreco();
    const QString descontoPrcl = Opcao("PVDESCONTOPRCL").toUpper();
    if (descontoPrcl == "O" || descontoPrcl == "H")
        PesquisaValorPorQuantidade(false, false);
    FaixaVendedor();
    if (Opcao("AT_PRECO_VENDA").toUpper() == "S")
        MaiorDesconto(produto);
    PVVerificaItemTabelaVencimento(quVenda.FieldByName("TABELA_VENCIMENTO").AsString());
    // Comes after the steps that set the price and discounts, so it works on their result: 10.129
    // becomes 10.13 when rounded ("A") and 10.12 when cut ("T"). Other settings leave the decimals
    // alone.
    const QString trunca = Opcao("PVTRUNCAVALOR").toUpper();
    if (trunca == "A")
        item("VALOR").SetAsFloat(Arredonda2Monetario(item("VALOR").AsFloat()));
    else if (trunca == "T")
        item("VALOR").SetAsFloat(Trunc2Casas(item("VALOR").AsFloat()));
    PrecoColecao();
}

// Steps 4.28 to 4.35: they run after every entry, also for a blank code.
void TdmVendas::FechamentoEntradaProduto()
{
    // For a blank code the price and measure steps still run, which lets the item's values follow
    // the emptied code; the reservation and the purchase history are skipped.
    TraceScope t("[TdmGlobal.quVendaItemCODIGOChange.Fechamento]");
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    const double valor = item("VALOR").AsFloat(), ipi = item("IPI").AsFloat();
    // A price of 100 with 10% IPI gives 110. The change rule of this field works back from it to
    // VALOR, 110 / 1.10, and so arrives at the same price.
    item("VEITVALORUNITARIOIPI").SetAsFloat(ipi > 0 ? valor * (1 + ipi / 100) : valor);
    OperacaoItemNaEntrada();
    if (Opcao("AT_PRECO_VENDA").toUpper() == "G")
        PVItemCalculaPrecoVendaParametroG(item("CODIGO").AsString());
    MedidasNaTrocaDeProduto();
    // Records the price the entry ended with, as the point later changes can be compared to. It
    // stands after the steps above because they may still move VALOR.
    if (item("VEITVALORORIGINAL").AsFloat() != item("VALOR").AsFloat())
        item("VEITVALORORIGINAL").SetAsFloat(item("VALOR").AsFloat());
    // The factor is above 0 only when the typed code brought a quantity with it. It replaces the
    // starting quantity of the new item.
    if (Opcao("PRMULTCODBARRAS").toUpper() == "S" && rFatorCodigoBarras > 0)
        item("QUANTIDADE").SetAsFloat(rFatorCodigoBarras);
    // Read from the field again, since this method gets no product and also runs for blank codes.
    const QString codigo = item("CODIGO").AsString();
    if (Opcao("UGDESABILITARESERVA").toUpper() != "A" && !codigo.trimmed().isEmpty() && dmFiscal())
        dmFiscal()->Reservado(codigo, true, item("COD_EMB_COLECAO").AsString());
    const QString conta = Opcao("PVCONTACOMISSAO").toUpper();
    if ((conta == "9" || conta == "W") && !codigo.trimmed().isEmpty())
        MostrarUltimaComprasCliente(quVenda.FieldByName("CODIGO_CLIENTE").AsString(), codigo);
}

// Step 4.10: the item's commission, each rule over the one before.
void TdmVendas::ComissaoEntrada(db::DataSet& produto)
{
    // Later rules win: the product's commission, then the one agreed for product and seller, then
    // the capped one. When none applies, the commission set for the new item stays.
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    const QString codigo = produto.FieldByName("CODIGO").AsString();
    const QString vendedor = quVenda.FieldByName("CODIGO_VENDEDOR").AsString();
    const QString cadastro = Opcao("PRCADASTRO").toUpper();
    if (cadastro == "I" || cadastro == "O")
        item("VEITCOMISSAO").SetAsFloat(produto.FieldByName("COMISSAO").AsFloat());
    if (Opcao("PVUSUARIOVENDEDOR").toUpper() == "T") {
        // A missing row and a stored 0 both read as 0 and leave the earlier commission standing.
        const double c = NumeroDe(Valor(dm_, "select PRFOCOMISSAO from ACEC11PRFO where PRCODIGO = ? and FOCODIGO = ?",
                                      {codigo, vendedor}));
        if (c > 0)
            item("VEITCOMISSAO").SetAsFloat(c);
    }
    const QString conta = Opcao("PVCONTACOMISSAO").toUpper();
    if (conta == "1" || conta == "3") {
        // the smallest of the product's commission and the caps above 0
        double comissao = produto.FieldByName("COMISSAO").AsFloat();
        // The group's cap comes from two places: for "1" from the parent of the item's group, for
        // "3" from the product's subgroup. A group without a parent or a row gives 0, which sets
        // no cap.
        const double grupo =
            conta == "1"
                ? NumeroDe(Valor(dm_, "select pai.COMISSAO from ACEC1201 g join ACEC1201 pai on pai.CODIGO = g.GRCODIGOPAI "
                                    "where g.CODIGO = ?",
                               {item("GRCODIGO").AsString()}))
                : NumeroDe(Valor(dm_, "select COMISSAO from ACEC1201 where CODIGO = ?",
                               {produto.FieldByName("GRCODIGOSUBGRUPO").AsString()}));
        const double doVendedor = NumeroDe(Valor(dm_, "select FCOMISSAO from AUGC0501 where FCOD = ?", {vendedor}));
        // Caps only lower: a product at 5 with a group cap of 3 and a seller cap of 4 ends at 3. A
        // cap of 0 counts as none, and a product at 0 stays at 0.
        for (const double teto : {grupo, doVendedor})
            if (teto > 0 && comissao > teto)
                comissao = teto;
        item("VEITCOMISSAO").SetAsFloat(comissao);
    }
}

// ---------------------------------------------------------------- field rules of the item
void TdmVendas::LigaRegrasItem()
{
    // The handlers set from here on capture this object, so it has to outlive any event of the
    // dataset. Each assignment replaces the handler that was there.
    db::Query& it = quVendaItem;
    it.BeforeInsert = [this](db::DataSet& ds) { quVendaItemBeforeInsert(ds); };
    it.OnNewRecord = [this](db::DataSet& ds) { quVendaItemNewRecord(ds); };
    it.BeforePost = [this](db::DataSet& ds) { quVendaItemBeforePost(ds); };
    it.AfterPost = [this](db::DataSet& ds) { quVendaItemAfterPost(ds); };
    it.BeforeEdit = [this](db::DataSet& ds) { quVendaItemBeforeEdit(ds); };
    it.BeforeDelete = [this](db::DataSet& ds) { quVendaItemBeforeDelete(ds); };
    it.AfterDelete = [this](db::DataSet& ds) { quVendaItemAfterDelete(ds); };
    // a failed delete takes its dependent rows' deletes back with it
    it.OnDeleteError = [this](db::DataSet&, db::EDatabaseError&, db::DataAction&) {
        // The savepoint must have been set in the same transaction before the delete starts;
        // without it this rollback is itself an error.
        vendas::Executa(dm_, "rollback to savepoint SP_EXCLUSAO_ITEM");
    };
    it.AfterScroll = [](db::DataSet& ds) {
        TraceScope t("quVendaItemAfterScroll");
        DrvDevVerificarEvento(ds, "AFTERSCROLL");
    };
    it.BeforeClose = [](db::DataSet& ds) {
        TraceScope t("quVendaItemBeforeClose");
        DrvDevVerificarEvento(ds, "BEFORECLOSE");
    };

    // Static because the handlers attached below keep references to the rows. The rules receive
    // the TdmVendas as an argument instead of capturing one, so the single table serves whichever
    // object attaches it.
    static const std::vector<RegraItem> regras{
        {"CODIGO", EventoItem::Texto, {},
         [](TdmVendas& s, db::Field& f, const QString& t) { s.quVendaItemCODIGOSetText(f, t); }},
        {"CODIGO", EventoItem::Mudanca, [](TdmVendas& s, db::Field& f) { s.quVendaItemCODIGOChange(f); }},
        {"COD_LISTA_PRECO", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // The product found is passed on through CODIGO, whose change rule does the real
             // entry. A list code that no product has sets a blank code, so no product is entered.
             if (f.AsString().isEmpty())
                 return;
             s.quVendaItem.FieldByName("CODIGO").SetAsString(
                 TextoDe(Valor(s.Dm(), "select first 1 CODIGO from ACEC1101 where COD_LISTA_PRECO = ?", {f.AsString()})));
         }},
        {"DACODIGOALTERNATIVO", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // Alternative codes belong to one customer, so without a customer on the order there
             // is nothing to search by.
             const QString cliente = s.quVenda.FieldByName("CODIGO_CLIENTE").AsString();
             if (f.AsString().isEmpty() || cliente.isEmpty())
                 return;
             s.quVendaItem.FieldByName("CODIGO").SetAsString(
                 TextoDe(Valor(s.Dm(), "select first 1 PRCODIGO from ACEC11DA where DAIDENTIFICADOR = 'C' and "
                                     "DACODIGOEMITENTE = ? and DACODIGOALTERNATIVO = ?",
                             {cliente, f.AsString()})));
         }},
        {"PRCODIGOFORNECEDOR", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // the manufacturer's-code search is the product windows'
             SelecionaProdutoCodigoFabricante(f.AsString(), s.quVendaItem.FieldByName("CODIGO"));
         }},
        {"DESCRICAO", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             if (s.Opcao("PRCADASTRO").toUpper() != "D")
                 return;
             // The search may write the chosen description back to this field; with the handler
             // on, that would open the search again.
             Desligado<FieldEvento> descricao(f.OnChange);
             const auto& seleciona = ServicosVendas().SelecionaProdutoDescricao;
             // The slot is filled by another part of the program and may be empty, and calling an
             // empty function would throw an error that does not say which routine is lacking.
             if (!seleciona)
                 RotinaNaoDisponivel("SelecionaProdutoDescricao");
             seleciona(f.AsString());
         }},
        {"GRCODIGO", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             if (f.AsString().isEmpty())
                 return;
             s.quVendaItem.FieldByName("DESCRICAOGRUPO")
                 .SetAsString(TextoDe(Valor(s.Dm(), "select DESCRICAO from ACEC1201 where CODIGO = ?", {f.AsString()})));
         }},
        {"LECODIGO", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // A blank location is accepted; any other must exist in the register of locations.
             if (!f.AsString().trimmed().isEmpty() &&
                 Valor(s.Dm(), "select count(*) from ACEC1401 where CODIGO = ?", {f.AsString()}).toInt() == 0)
                 MostraAviso(QStringLiteral("Local inválido"), true);
         }},
        {"VEITENTREGA", EventoItem::Texto, {}, [](TdmVendas&, db::Field& f, const QString& t) { f.SetAsString(t.toUpper()); }},
        {"VEITENTREGA", EventoItem::Validacao,
         [](TdmVendas&, db::Field& f) {
             // The text rule above has already put typed letters in upper case, so a typed "e" is
             // caught here as well.
             if (f.AsString() == "E")
                 MostraAviso(QStringLiteral("Só é possível escolher a opção entregue após emitir nota fiscal do pedido!"), true);
         }},
        {"QUANTIDADE", EventoItem::Texto, {},
         [](TdmVendas& s, db::Field& f, const QString& t) { s.quVendaItemQUANTIDADESetText(f, t); }},
        {"QUANTIDADE", EventoItem::Validacao,
         [](TdmVendas& s, db::Field&) { s.quVendaItem.FieldByName("VEITQUANTIDADEALTERADA").SetAsString("S"); }},
        {"QUANTIDADE", EventoItem::Mudanca, [](TdmVendas& s, db::Field& f) { s.quVendaItemQUANTIDADEChange(f); }},
        {"COD", EventoItem::Mudanca, [](TdmVendas& s, db::Field& f) { s.quVendaItemCODChange(f); }},
        {"VALOR", EventoItem::Texto, {}, [](TdmVendas& s, db::Field& f, const QString& t) { s.quVendaItemVALORSetText(f, t); }},
        {"VEQUANTIDADEIMPRESSA", EventoItem::Texto, {},
         [](TdmVendas& s, db::Field& f, const QString& t) {
             auto item = [&s](const char* c) -> db::Field& { return s.quVendaItem.FieldByName(c); };
             // Text that is no number counts as 0 instead of raising an error.
             const double digitada = TextoParaNumero(t.trimmed()).value_or(0);
             // When the total was altered by hand, it follows the printed quantity: 3 typed at a
             // net printed value of 12.50 gives 37.50. The total's own change rule is off, so it
             // does not recalculate the item from this figure.
             if (s.Opcao("PVLIBERATOTALITEM").toUpper() == "R" && item("VEITTOTALALTERADO").AsString() == "S") {
                 db::Field& total = item("TOTAL_UNIT");
                 Desligado<FieldEvento> mudanca(total.OnChange);
                 total.SetAsFloat(digitada * item("veitValorLiquidoImpresso").AsFloat());
             }
             if (s.Opcao("UGCONTROLEFRACAO").toUpper() != "Q") {
                 f.SetAsFloat(digitada);
                 return;
             }
             // Under "Q" dots are removed before the number is read, so "1.500" counts as 1500;
             // the result is then converted by the rule of the item's unit of measure.
             const double semPontos = TextoParaNumero(QString(t).remove('.').trimmed()).value_or(0);
             f.SetAsFloat(s.Dm().VerificaUnidadeFracionamento(item("UNIDADE_MEDIDA").AsString(), true, true, semPontos));
         }},
        {"VEQUANTIDADEIMPRESSA", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // Off for the whole rule, so a write to this field while the item is saved or
             // reopened does not put the question to the user a second time.
             Desligado<FieldEvento> propria(f.OnChange);
             db::Query& it = s.quVendaItem;
             if (s.Opcao("PVQUANTIDADE").toUpper() == "I" && f.AsFloat() > 0)
                 s.Dm().SalvarAlteracoes(it);
             if (s.Opcao("NFPERGUNTAVALORIMP").toUpper() == "R") {
                 // The save above may have taken the item out of editing, and the answer could not
                 // be stored without opening it again.
                 if (!vendas::EmEdicao(it))
                     it.Edit();
                 const QString r = MostraPergunta(
                     QStringLiteral("Deseja calcular valor manual dos itens pelo valor normal ou valor impresso?"),
                     {"Normal", "Impresso"});
                 // Only the answer "Impresso" selects the printed value; anything else, a closed
                 // question included, counts as the normal one.
                 it.FieldByName("VEITOPCAOMANUAL").SetAsString(r == "Impresso" ? "I" : "N");
             }
         }},
        {"TOTAL_UNIT", EventoItem::Mudanca, [](TdmVendas& s, db::Field& f) { s.quVendaItemTOTAL_UNITChange(f); }},
        {"DESCONTO", EventoItem::Texto, {},
         [](TdmVendas& s, db::Field& f, const QString& t) { s.quVendaItemDESCONTOSetText(f, t); }},
        {"DESCONTO", EventoItem::Mudanca, [](TdmVendas& s, db::Field&) { s.RecalculaValoresItem(true); }},
        {"VEITPERCDESCCOND", EventoItem::Mudanca, [](TdmVendas& s, db::Field&) { s.RecalculaValoresItem(false); }},
        {"VEITVALORDESCONTO", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // Turns an amount off the whole line into a percentage: 10 off 2 units at 50 is 10 *
             // 100 / 100 = 10%. Setting DESCONTO then recalculates the item. An amount of 0 leaves
             // the percentage alone, and a quantity or price of 0 gives 0% instead of a division
             // by zero.
             const double v = f.AsFloat();
             if (v == 0)
                 return;
             const double q = s.quVendaItem.FieldByName("QUANTIDADE").AsFloat(),
                          p = s.quVendaItem.FieldByName("VALOR").AsFloat();
             s.quVendaItem.FieldByName("DESCONTO").SetAsFloat(q > 0 && p > 0 ? v * 100 / (p * q) : 0);
         }},
        {"VEITVALORCOMIPIDESCONTO", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // Here the user states the price wanted after discount: from 200 down to 150 is 100 /
             // 200 * 50 = 25%. A figure above the price gives a negative percentage, that is, a
             // surcharge.
             const double p = s.quVendaItem.FieldByName("VALOR").AsFloat();
             if (s.Opcao("PVDESCONTOCOLUNA").toUpper() == "C" && f.AsFloat() > 0 && p > 0)
                 s.quVendaItem.FieldByName("DESCONTO").SetAsFloat(100 / p * (p - f.AsFloat()));
         }},
        {"IPI", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             auto item = [&s](const char* c) -> db::Field& { return s.quVendaItem.FieldByName(c); };
             const double valor = item("VALOR").AsFloat();
             // A price of 50 at 10% puts 55 in all three fields. Without IPI only the unit value
             // is reset to the plain price.
             if (f.AsFloat() > 0) {
                 const double comIpi = valor * (1 + f.AsFloat() / 100);
                 for (const char* c : {"VEITVALORIPI", "VEITVALORIPISEMDESCONTO", "VEITVALORUNITARIOIPI"})
                     item(c).SetAsFloat(comIpi);
             } else {
                 item("VEITVALORUNITARIOIPI").SetAsFloat(valor);
             }
         }},
        {"VEITVALORUNITARIOIPI", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             db::Field& valor = s.quVendaItem.FieldByName("VALOR");
             // The reverse of the IPI rule, for a price given with tax: 110 at 10% stores 100 in
             // VALOR. Its own handler is off because the rules that follow a new VALOR may write
             // this field again.
             Desligado<FieldEvento> propria(f.OnChange);
             Desligado<std::function<void(db::Field&, const QString&)>> digitado(valor.OnSetText);
             const double ipi = s.quVendaItem.FieldByName("IPI").AsFloat();
             if (ipi > 0 && f.AsFloat() > 0)
                 valor.SetAsFloat(f.AsFloat() / (1 + ipi / 100));
             else if (f.AsFloat() > 0)
                 valor.SetAsFloat(f.AsFloat());
         }},
        {"MOCODIGO", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field& f) {
             // A blank currency or "00" has no rate to look up, and the rate already on the item
             // stays.
             const QString moeda = f.AsString().trimmed();
             if (moeda.isEmpty() || moeda == "00")
                 return;
             // The key joins currency and issue date, the two things the rate depends on, so items
             // of one import that share both can share one lookup.
             s.quVendaItem.FieldByName("VEITMOEDACOTACAO")
                 .SetAsFloat(s.LidoNoLaco("COTACAO\n" + moeda + '\n' +
                                              s.quVenda.FieldByName("DATA_EMISSAO").AsDateTime().date().toString(Qt::ISODate),
                                          [&] {
                                              return QVariant(s.Dm().CotacaoMoedaZero(
                                                  moeda, s.quVenda.FieldByName("DATA_EMISSAO").AsDateTime().date()));
                                          })
                                 .toDouble());
         }},
        {"VEITVALORMOEDA", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field&) {
             // VALOR is worked out only when amount, rate and currency are all present, for
             // example 10 at a rate of 5 gives 50. Until then the price is left as it is.
             auto item = [&s](const char* c) -> db::Field& { return s.quVendaItem.FieldByName(c); };
             if (item("VEITVALORMOEDA").AsFloat() > 0 && item("VEITMOEDACOTACAO").AsFloat() > 0 &&
                 !item("MOCODIGO").AsString().isEmpty())
                 item("VALOR").SetAsFloat(item("VEITMOEDACOTACAO").AsFloat() * item("VEITVALORMOEDA").AsFloat());
         }},
        {"VEITMOEDACOTACAO", EventoItem::Mudanca,
         [](TdmVendas& s, db::Field&) {
             // The same calculation as for VEITVALORMOEDA, reached from the rate's side, so the
             // price comes out right whichever of the two is filled last. A change to one rule
             // belongs in the other as well.
             auto item = [&s](const char* c) -> db::Field& { return s.quVendaItem.FieldByName(c); };
             if (item("VEITVALORMOEDA").AsFloat() > 0 && item("VEITMOEDACOTACAO").AsFloat() > 0 &&
                 !item("MOCODIGO").AsString().isEmpty())
                 item("VALOR").SetAsFloat(item("VEITMOEDACOTACAO").AsFloat() * item("VEITVALORMOEDA").AsFloat());
         }},
        {"VEITVALORSUGERIDO", EventoItem::Texto, {},
         [](TdmVendas& s, db::Field& f, const QString& t) {
             // The counterpart of the display below, which shows 0 as "Sob Consulta": when that
             // text comes back from the screen it is stored as 0 again.
             if (s.NumeroCliente() == 32 && t == QLatin1String("Sob Consulta"))
                 f.SetAsFloat(0);
         }},
    };
    // The lambdas capture the row by reference and read its rule when the event fires. This is
    // sound because the loop variable refers to an element of the static table, not to a copy.
    for (const RegraItem& r : regras) {
        db::Field& f = it.FieldByName(QString::fromLatin1(r.campo));
        switch (r.evento) {
        case EventoItem::Mudanca:
            f.OnChange = [this, &r](db::Field& campo) { r.regra(*this, campo); };
            break;
        case EventoItem::Validacao:
            f.OnValidate = [this, &r](db::Field& campo) { r.regra(*this, campo); };
            break;
        case EventoItem::Texto:
            f.OnSetText = [this, &r](db::Field& campo, const QString& texto) { r.texto(*this, campo, texto); };
            break;
        }
    }
    // Attached for display only: the stored code does not change, and rules that compare codes go
    // on reading it through AsString.
    for (const ExibicaoItem& e : ExibicoesItem())
        it.FieldByName(QString::fromLatin1(e.coluna)).OnGetText = [&e](db::Field& campo, QString& texto, bool) {
            texto = TextoExibido(e, campo);
        };
    it.FieldByName("VEITVALORSUGERIDO").OnGetText = [this](db::Field& campo, QString& texto, bool) {
        // For the other installations the column always shows blank, whatever value it stores.
        if (NumeroCliente() != 32)
            texto.clear();
        else
            texto = campo.AsFloat() != 0 ? vendas::TextoMoeda(campo.AsFloat()) : QStringLiteral("Sob Consulta");
    };
}
