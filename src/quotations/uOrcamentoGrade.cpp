// The quotation window's item grid: where the cursor goes after the product code, the bar-code entry, the
// ellipsis buttons by field, the measure price, the title clicks, the cell colours, the product search and the
// currency conversion.
#include "quotations/uOrcamentoInterno.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocSai.h"
#include "ui_uOrcamento.h"
#include "quotations/uDmOutOrcamentoInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "products/dmCustos.h"
#include "products/uPesquisaProdutos.h"
#include "sales/dmVendas.h"
#include "sales/uEntradasVendas.h"
#include <QDateTime>
#include "search/uGradeLayout.h"
#include "search/uServicosPesquisa.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include <QApplication>
#include <QHash>
#include <functional>
#include <QDate>
#include <QItemSelectionModel>
#include <optional>

using namespace orcjanela;

namespace orcgrade {

// These are positions in the grid's model, not field names. Adding or moving a column ahead of
// them sends the cursor to the wrong cell and changes when the code-column exit fires.
constexpr int colGradeCodigo = 0, colGradeValor = 2, colGradeQuantidade = 3;

// The current row is kept, and row 0 is used when no cell is current. Changing the column also
// triggers the column handler connected in LigaGrade.
void Coluna(ui::DBGrid& g, int coluna)
{
    const QModelIndex atual = g.currentIndex();
    g.setCurrentIndex(g.model()->index(atual.isValid() ? atual.row() : 0, coluna));
}

double NumeroDigitadoOrc(const QString& texto)
{
    const std::optional<double> n = TextoParaNumero(texto.trimmed());
    // The code relies on MostraAviso with true not returning, since the value is read right after
    // it even when the text was not a number.
    if (!n)
        MostraAviso(QString("Valor %1 inválido.").arg(texto), true);
    return *n;
}

// A generic search's chosen value into the item's field.
void EscolheGeral(TTipoPesquisa tipo, const char* retorno, const char* campo)
{
    // Only the first returned value is used. The other two exist because the search call requires
    // them.
    QString valor, r2, r3;
    if (!SelecionaPesquisaGeral(tipo, valor, r2, r3, retorno))
        return;
    db::Query& it = orcjanela::Itens();
    // The item enters edit state only after a value was chosen, so a cancelled search leaves it as
    // it was.
    if (!EmEdicao(it))
        it.Edit();
    it.FieldByName(campo).SetAsString(valor);
}

// Names are matched exactly, including case. "Marron" gives background (128, 0, 0) and a white
// font. An unknown name returns an invalid colour and leaves fonte untouched, which CorItem takes
// as "paint nothing".
QColor CorNome(const QString& nome, QColor& fonte)
{
    struct CorPorNome { const char* nome; QColor fundo, fonte; };
    static const CorPorNome cores[] = {
        {"Branco", Qt::white, Qt::black}, {"Preto", Qt::black, Qt::white}, {"Azul", Qt::blue, Qt::black},
        {"Amarelo", Qt::yellow, Qt::black}, {"Vermelho", Qt::red, Qt::black}, {"Verde", QColor(0, 128, 0), Qt::black},
        {"Cinza", QColor(128, 128, 128), Qt::white}, {"Laranja", QColor(0, 128, 128), Qt::black},
        {"Marron", QColor(128, 0, 0), Qt::white},
    };
    for (const CorPorNome& c : cores)
        if (nome == QLatin1String(c.nome)) {
            fonte = c.fonte;
            return c.fundo;
        }
    return {};
}

void ComposicaoVariavelDoTotal(db::Query& it);
} // namespace orcgrade

using namespace orcgrade;

void TfmOrcamento::dbgdOrcamentoItensColExit()
{
    db::Query& it = orcjanela::Itens();
    if (!it.Active())
        return;
    const QString codigo = it.FieldByName("CODIGO").AsString();
    // a collection code
    if (codigo.size() == 6 && codigo.left(3).toUpper() == "COL") {
        // For "COL015" the collection passed is "015"; the prefix is accepted in any case. The
        // cursor is not moved afterwards, as such a code stands for a collection and not for one
        // item.
        MostraColecao(codigo.mid(3, 3), it.FieldByName("DESCRICAO").AsString());
        return;
    }
    // the bar-code entry appends the next item at once
    if (it.State() == db::DataSetState::dsInsert && !codigo.trimmed().isEmpty() &&
        sTipoPesquisaRapidaProduto == "BARRAS" && OpcaoOrc("ACEITA_NEGATIVO") == "S" && ui_->ckCodigoBarras->isChecked()) {
        // Only an item still being inserted with a code filled in gets here, so walking over
        // existing rows never appends one. The return leaves out the cursor move below.
        it.Append();
        d->tmrCodigoBarras.start();
        return;
    }
    // the unit value or the quantity
    const QString repouso = OpcaoOrc("REPOUSO");
    // Under "S" the cursor goes to the unit value, under "G" only for a generic product, and
    // otherwise to the quantity. ProdutoGenerico is called only in the "G" case.
    const bool valor = repouso == "S" || (repouso == "G" && ProdutoGenerico(codigo));
    Coluna(Itens(), valor ? colGradeValor : colGradeQuantidade);
}

// There are two ways to search. With generic items the user picks one product, whose code is put
// in the current item. Otherwise SelecionaInseriProduto receives the item dataset with the names
// of the fields to fill. A cancelled search ends either way without moving the cursor.
void TfmOrcamento::ProcuraProdutos(bool f9)
{
    db::Query& it = orcjanela::Itens();
    if (OpcaoOrc("PVPESQAPOSSALVO") == "S")
        dmGlobal->SalvarAlteracoes(Cabecalho());
    if (!it.Active())
        it.Open();
    const QString generico = OpcaoOrc("GPITEMGENERICO");
    if (generico == "E" || generico == "2" || generico == "1") {
        QString codigo, descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, true))
            return;
        if (!EmEdicao(it))
            it.Edit();
        // Only the code is written here. The description, cost, price, tax and discount values
        // returned by the search are not used.
        it.FieldByName("CODIGO").SetText(codigo);
        return;
    }
    // F9 demands the non-negative mode even where the company accepts negative stock. F9 is also
    // the only case that passes the header's operation to the search; otherwise that argument is
    // empty.
    const bool naoNegativo = f9 || OpcaoOrc("ACEITA_NEGATIVO") != "S";
    if (!SelecionaInseriProduto("VENDA", &it, "quantidade", "Codigo", "valor", "desconto", naoNegativo, true,
                                f9 ? Cabecalho().FieldByName("OPERACAO").AsString() : QString(),
                                Cabecalho().FieldByName("TABELA_VENCIMENTO").AsString()))
        return;
    // When the cursor stands in the code column, this move also runs dbgdOrcamentoItensColExit
    // through the handler in LigaGrade, which may take the cursor on to the unit value.
    Coluna(Itens(), colGradeQuantidade);
    Itens().setFocus();
}

// The upper-cased field name of the current column selects the branch, so the ellipsis works
// wherever the column stands in the grid. Branches that open a selection put the item in edit
// state only after a choice, with the exception of ORIGEM, which does so before the call.
void TfmOrcamento::dbgdOrcamentoItensEditButtonClick()
{
    db::Query& it = orcjanela::Itens();
    if (!it.Active())
        it.Open();
    ui::GridColumn* coluna = Itens().CurrentColumn();
    if (!coluna)
        return;
    const QString campo = coluna->FieldName.toUpper();
    try {
        if (campo == "CODIGO" || campo == "PRCODIGOFORNECEDOR") {
            ProcuraProdutos(false);
        } else if (campo == "VEITCFOP") {
            EscolheGeral(tpOperacao, "cod_op", "VEITCFOP");
        } else if (campo == "MGCODIGO") {
            EscolheGeral(tpMensagem, "codigo", "MGCODIGO");
        } else if (campo == "LECODIGO") {
            EscolheGeral(tpLocal, "CODIGO", "LECODIGO");
        } else if (campo == "GRCODIGO") {
            EscolheGeral(tpGrupo, "CODIGO", "GRCODIGO");
        } else if (campo == "VALOR" || campo == "VEITVALORIPI" || campo == "VEITVALORUNITARIOIPI" || campo == "DESCONTO") {
            if (TdmVendas* v = dmVendas())
                v->PesquisaValorPorQuantidade(campo == "DESCONTO", true, Cabecalho(), it);
        } else if (campo == "FOCODIGOVENDEDOR") {
            QString codigo, tipo;
            if (!SelecionaFornecedor(codigo, tipo, OpcaoOrc("UGRECUPERAPESQ") != "N"))
                return;
            if (!EmEdicao(it))
                it.Edit();
            it.FieldByName("FOCODIGOVENDEDOR").SetAsString(codigo);
        } else if (campo == "QUANTIDADE") {
            siblings::Call("Mor3Prd70", "PesquisaProdutoLocal", QVariantList{it.FieldByName("CODIGO").AsString()});
        } else if (campo == "VEITNUMEROSERIE") {
            dmGlobal->SalvarAlteracoes(it);
            // AbreNumeroSerie takes its arguments by position: 22 in all, with the code and number
            // at 0 and 1 and COD at 16. The loops only fill the gaps, so changing a count shifts
            // COD to another parameter.
            QVariantList a{it.FieldByName("CODIGO").AsString(), it.FieldByName("NUMERO_PEDIDO").AsString()};
            for (int i = 0; i < 9; ++i)
                a << QString();
            for (int i = 0; i < 5; ++i)
                a << 0;
            a << it.FieldByName("COD").AsInteger();
            for (int i = 0; i < 5; ++i)
                a << 0;
            siblings::Call("Mor3Out70", "AbreNumeroSerie", a);
        } else if (campo == "DESCRICAO" || campo == "PRDESCRICAOCOMERCIAL") {
            // The item is saved first because the note is attached through its COD, which is read
            // after the save.
            dmGlobal->SalvarAlteracoes(it);
            if (dmParceiros)
                dmParceiros->InserirObservacaoAdicional("obTexto", NumeroOrc(), "V", it.FieldByName("COD").AsInteger(),
                                                        dmParceiros->quObsGeral, false, 0, QString());
        } else if (campo == "VEITFOTO") {
            // The image key is the quotation number followed directly by the product code: number
            // "120" and code "45" give "12045".
            if (dmParceiros)
                dmGlobal->InserirImagem("VEITFOTO", it.FieldByName("NUMERO_PEDIDO").AsString() + it.FieldByName("CODIGO").AsString(),
                                        "V", it.FieldByName("COD").AsInteger(), dmParceiros->quFoto,
                                        "Imagem do Item da Venda");
        } else if (campo == "VEITCREDOCUMENTO") {
            QString documento, serie, operacao, cliente, filial, situacao, caixa;
            double total = 0;
            QDateTime data;
            if (!SelecionaDocumentoSaida(documento, serie, operacao, cliente, filial, situacao, total, data, caixa))
                return;
            if (!EmEdicao(it))
                it.Edit();
            // Only five of the selected document's values are stored in the item; total, date,
            // situation and cash register are dropped. A field that the dataset lacks is skipped
            // without error.
            const std::pair<const char*, QString> campos[] = {{"VEITCREDOCUMENTO", documento}, {"VEITCRESERIE", serie},
                                                              {"VEITCREOFCODIGO", operacao}, {"VEITCRECLCODIGO", cliente},
                                                              {"VEITCRELOCAL", filial}};
            for (const auto& [campo, valor] : campos)
                if (db::Field* f = it.FindField(campo))
                    f->SetValue(valor);
            // This branch saves the item at once, whereas the guarantee branch below leaves it in
            // edit state.
            dmGlobal->SalvarAlteracoes(it);
        } else if (campo == "VEQUANTIDADEIMPRESSA") {
            // the measures of the quotation's own item, the item saved after
            if (TdmVendas* v = dmVendas()) {
                v->PVVerificaMedidaItem(true, it, Cabecalho());
                dmGlobal->SalvarAlteracoes(it);
            }
        } else if (campo == "TOTAL_UNIT" && OpcaoOrc("GPITEMGENERICO").toUpper() == "M") {
            // the manual composition of the quotation's own item
            if (TdmVendas* v = dmVendas())
                v->PVItemVerificaComposicao(false, Cabecalho(), it);
        } else if (campo == "TOTAL_UNIT" && (OpcaoOrc("GPITEMGENERICO").toUpper() == "V" ||
                                             OpcaoOrc("GPITEMGENERICO").toUpper() == "Z")) {
            ComposicaoVariavelDoTotal(it);
        } else if (campo == "ORIGEM") {
            if (!EmEdicao(it))
                it.Edit();
            // The argument list also carries results back: position 3 goes in as 0.0 and is read
            // afterwards as the price. The dataset travels as a void pointer, so the receiver must
            // cast it back to exactly the type of &it.
            QVariantList a{it.FieldByName("CODIGO").AsString(), it.FieldByName("NUMERO_PEDIDO").AsString(),
                           Cabecalho().FieldByName("AUX2").AsString(), 0.0, QVariant::fromValue(static_cast<void*>(&it)),
                           0, OpcaoOrc("GPITEMGENERICO").toUpper() == "E"};
            if (vendas::ChamaEntrada("SelecionaComposicaoManual", a).toBool() && a.at(3).toDouble() > 0)
                it.FieldByName("VALOR").SetAsFloat(a.at(3).toDouble());
        } else if (campo == "VEITGARANTIADOCUMENTO") {
            QString documento, serie, operacao, fornecedor, filial;
            int sequencia = 0;
            if (!SelecionaDocumentoEntradaGarantiaItem(it.FieldByName("CODIGO").AsString(), documento, serie, operacao,
                                                       fornecedor, filial, sequencia))
                return;
            if (!EmEdicao(it))
                it.Edit();
            const std::pair<const char*, QVariant> garantia[] = {
                {"VEITGARANTIADOCUMENTO", documento}, {"VEITGARANTIASERIE", serie}, {"VEITGARANTIALOCAL", filial},
                {"VEITGARANTIAOFCODIGO", operacao}, {"VEITGARANTIAFOCODIGO", fornecedor}, {"VEITGARANTIASEQUENCIA", sequencia}};
            for (const auto& [coluna, valor] : garantia)
                if (db::Field* f = it.FindField(coluna))
                    f->SetValue(valor);
        } else {
            // All remaining fields end here with their upper-cased name, including TOTAL_UNIT when
            // GPITEMGENERICO is none of "M", "V" and "Z".
            siblings::Call("Mor3Cpr70", "AbrirPesquisaReferentePelaGrid", QVariantList{campo});
        }
    } catch (const db::EAbort&) {
        // An abort is a quiet end of the action and is passed on to the caller. Caught by the
        // handler below, it would be shown to the user as an error.
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Erro: " + QString::fromUtf8(e.what()));
    }
}

// The variable composition of the item's total (billing package): under "Z" the item's information and its three
// components' values, otherwise its unit value and remark.
namespace orcgrade {
// The entry is called with one positional list that serves for input and output. Positions 0 to 6
// describe the item, 7 to 13 are number slots for the results, 14 is the text slot and 15 the
// dataset pointer. Afterwards 7 holds the value, 8 to 13 the component amounts and 14 the text.
void ComposicaoVariavelDoTotal(db::Query& it)
{
    db::Query& q = Cabecalho();
    QVariantList a{it.FieldByName("CODIGO").AsString(), it.FieldByName("NUMERO_PEDIDO").AsString(),
                   q.FieldByName("AUX2").AsString(), q.FieldByName("OPERACAO").AsString(), it.FieldByName("COD").AsInteger(),
                   it.FieldByName("VEITCOMPRIMENTO").AsFloat(), it.FieldByName("QUANTIDADE").AsFloat()};
    for (int i = 0; i < 7; ++i)
        a << 0.0;
    a << QString() << QVariant::fromValue(static_cast<void*>(&it));
    vendas::ChamaEntrada("SelecionaVendaItemComposicao", a);
    const double valor = a.at(7).toDouble();
    const QString texto = a.at(14).toString();
    // A zero, negative or NaN value changes nothing, and the item is not even put in edit state.
    if (!(valor > 0))
        return;
    if (!EmEdicao(it))
        it.Edit();
    // Under "Z" the value at position 7 serves only as the test above: VALOR is not written in
    // this branch.
    if (OpcaoOrc("GPITEMGENERICO").toUpper() == "Z") {
        // The description is cut to 100 characters before the text is added; the text itself is
        // not shortened.
        it.FieldByName("VEITINFORMACAO").SetAsString(it.FieldByName("DESCRICAO").AsString().left(100) + texto);
        const char* const componentes[] = {"VEITCOMP1VALORUNIT", "VEITCOMP1VALORTOTAL", "VEITCOMP2VALORUNIT",
                                           "VEITCOMP2VALORTOTAL", "VEITCOMP3VALORUNIT", "VEITCOMP3VALORTOTAL"};
        // Each component takes two neighbouring positions, unit then total: i = 0 reads position 8
        // into VEITCOMP1VALORUNIT, and i = 5 reads 13 into VEITCOMP3VALORTOTAL. The order of the
        // names above must match.
        for (int i = 0; i < 6; ++i)
            it.FieldByName(componentes[i]).SetAsFloat(a.at(8 + i).toDouble());
    } else {
        it.FieldByName("VALOR").SetAsFloat(valor);
        it.FieldByName("OBS").SetAsString(texto);
    }
}
} // namespace orcgrade

void TfmOrcamento::PrecoArea()
{
    db::Query& it = orcjanela::Itens();
    // Both checks count on MostraAviso with true to end the action, since nothing else stops the
    // calculation after them.
    if (!it.Active() || it.FieldByName("CODIGO").AsString().trimmed().isEmpty())
        MostraAviso(QString::fromUtf8("Informe um produto válido para cálculo do valor"), true);
    // The price is read before VALOR is overwritten by the result. With price 10, width 100 and
    // length 50, the perimeter is (100 + 50) * 2 = 300 cm, so VALOR becomes 300 * 10 / 100 = 30.
    const double preco = it.FieldByName("VALOR").AsFloat();
    if (preco <= 0)
        MostraAviso(QString::fromUtf8("O Produto não possui preço unitátio, portanto não é possível calcular valor"), true);
    if (!EmEdicao(it))
        it.Edit();
    const std::optional<QString> largura = ui::interaction().PromptText(
        QString::fromUtf8("Cálculo do Valor"), QString::fromUtf8("Informe a Largura em centímetros desejada:"));
    if (!largura)
        return;
    const std::optional<QString> comprimento = ui::interaction().PromptText(
        QString::fromUtf8("Cálculo do Valor"), QString::fromUtf8("Informe o Comprimento em centímetros desejado:"));
    if (!comprimento)
        return;
    // The result is the price of the whole piece, so the quantity is set to 1 to go with it.
    it.FieldByName("QUANTIDADE").SetAsFloat(1);
    const double l = NumeroDigitadoOrc(*largura);
    const double c = NumeroDigitadoOrc(*comprimento);
    // the price per metre over the piece's perimeter
    it.FieldByName("VALOR").SetAsFloat((l + c) * 2 * preco / 100);
}

// After the action tied to the clicked field, the click goes through the general title handler and
// the grid's configuration is saved. The exception is a discount spread confirmed with "Sim",
// which returns before both.
void TfmOrcamento::dbgdOrcamentoItensTitleClick(int coluna)
{
    ui::DBGrid& g = Itens();
    if (coluna < 0 || coluna >= g.ColumnCount())
        return;
    const QString campo = g.Columns(coluna).FieldName.toUpper();
    db::Query& it = orcjanela::Itens();
    if (campo == "DESCONTO" && OpcaoOrc("PVDESCONTOCOLUNA") != "N") {
        if (MostraPergunta("Deseja lançar descontos percentuais no desconto geral?", {"Sim", "Não"}) == "Sim") {
            TransformaDescontoGeral(NumeroOrc());
            return;
        }
    } else if (campo == "VEITENTREGA") {
        if (MostraPergunta("Deseja mostrar todos itens do pedido de venda, inclusive os já entregues?", {"Sim", "Não"}) ==
            "Sim")
            O().CarregaOrcamentoItem();
    } else if (campo == "VEITENTREGADOCUMENTO") {
        // This takes the validation off VEITENTREGA, while the next lines unlock the clicked
        // column. Nothing in this handler puts either back.
        if (it.Active())
            it.FieldByName("VEITENTREGA").OnValidate = nullptr;
        g.Columns(coluna).ReadOnly = false;
        g.ApplyColumns();
        MostraAviso("Entrega da produto liberada!");
    } else if (campo == "VEITNUMEROSERIE") {
        GeraNumeroSeriePedidoVenda();
    } else if (campo == "DESCRICAO" || campo == "PRDESCRICAOCOMERCIAL") {
        if (MostraPergunta("Deseja acessar cadastro de produtos?", {"Sim", "Não"}) == "Sim") {
            // The product window is opened first, then the item's code is handed to the
            // CarregarProduto service. The service is tested because it may not have been set.
            ExecutaMenu("miPrincProdutosCadProduto");
            if (it.Active())
                if (ServicosPesquisa().CarregarProduto)
                    ServicosPesquisa().CarregarProduto(it.FieldByName("CODIGO").AsString());
        }
    } else if (campo == "CODIGO") {
        const QString r = MostraPergunta("Deseja pesquisar produto pelo código de barras ou posicionamento no local?",
                                         {"Barras", QString::fromUtf8("Posição"), QString::fromUtf8("Código")});
        // The items are reloaded whatever the answer was, even when the question was dismissed.
        O().CarregaOrcamentoItem();
        // The search mode is the first letter of the answer: "Barras" gives "B", "Posição" gives
        // "P" and "Código" gives "C". Renaming a button therefore changes the mode passed. A
        // dismissed question starts no search.
        if (!r.isEmpty())
            PesquisaRapidaProduto(r.left(1), "CODIGO", it, &g.Columns(0));
    }
    dbgdGeralTitleClick(g, coluna);
    SalvarConfiguracaoDBGrid(g, false);
}

// Only the current item is converted. Its total is divided by the rate of the product's currency,
// and the unit value is then derived from the new total.
void TfmOrcamento::ConverteMoeda()
{
    db::Query& it = orcjanela::Itens();
    if (!it.Active() || it.IsEmpty())
        return;
    if (MostraPergunta("Deseja converter valor total para moeda associada ao produto?", {"Sim", "Não"}) != "Sim")
        return;
    // A pending edit is posted before the scope object is placed on BeforePost, so the user's own
    // changes still go through that event as usual.
    if (EmEdicao(it))
        it.Post();
    ui::BusyCursor ampulheta;
    orcamento::Desligado<db::DataSet::Event> regra(it.BeforePost);
    const QString moeda =
        Texto(Valor("select moMoeda from ACEC1101 where CODIGO = ?", {it.FieldByName("CODIGO").AsString()})).trimmed();
    // A product without a currency leaves the item unchanged.
    if (moeda.isEmpty())
        return;
    double cotacao = dmGlobal->CotacaoMoeda(moeda, QDate::currentDate(), true);
    // Without a positive rate the divisor becomes 1, which avoids a division by zero and leaves
    // the amount the same.
    if (cotacao <= 0)
        cotacao = 1;
    const double quantidade = it.FieldByName("QUANTIDADE").AsFloat();
    it.Edit();
    // Quantity 4 at 50 with a rate of 5 gives a total of 4 * 50 / 5 = 40 and a new unit value of
    // 40 / 4 = 10. The result is held in a variable, so it does not depend on what setting the
    // fields does to the others.
    const double total = quantidade * it.FieldByName("VALOR").AsFloat() / cotacao;
    it.FieldByName("TOTAL_UNIT").SetAsFloat(total);
    // With quantity zero the unit value cannot be derived and keeps its old amount, while the
    // total becomes 0.
    if (quantidade != 0)
        it.FieldByName("VALOR").SetAsFloat(total / quantidade);
    it.Post();
}

namespace orcgrade {

// What the colour rules read of the row being drawn.
struct Pintura {
    // Only a reference is held, so a Pintura must not outlive the drawing of its cell.
    db::DataSet& it;
    QString campo;     // the column's field, upper case
    QString esquema;   // PVCOLORIRPROMOCAO
    // A field missing from the dataset reads as empty text here and as 0 in numero. The rules can
    // therefore name optional fields without checking for them.
    QString texto(const char* nome) const
    {
        db::Field* f = it.FindField(nome);
        return f ? f->AsString().trimmed() : QString();
    }
    double numero(const char* nome) const
    {
        db::Field* f = it.FindField(nome);
        return f ? f->AsFloat() : 0.0;
    }
    // This limits the markup rules to cells of the markup column itself, and only where a value is
    // present; a null is not taken as a markup of 0.
    bool temMarkup() const
    {
        db::Field* f = it.FindField("veitValorCMVMarkup");
        return campo == "VEITVALORCMVMARKUP" && f && !f->IsNull();
    }
    double minimoOperacao() const { return Cabecalho().FieldByName("OFMARKUPMINIMO").AsFloat(); }
    // Text that is empty or not a number gives 0, and rule 11 requires a minimum above 0, so an
    // unset parameter turns that rule off.
    double minimoEmpresa() const { return OpcaoOrc("PVMARKUPCOLORIR").toDouble(); }
};

// The margin of a product (ACEC1101.MARGEM_LUCRO) and its profit colour, read once per product and per margin
// while the same quotation is painted.
QColor CorLucroDoProduto(const QString& produto)
{
    // The caches live across calls because cells are redrawn often and each miss costs a query.
    // They are emptied only when the quotation number changes, so a margin edited meanwhile keeps
    // its old colour until another quotation is drawn.
    static QString numero;
    static QHash<QString, double> margens;
    static QHash<double, QColor> cores;
    if (numero != NumeroOrc()) {
        numero = NumeroOrc();
        margens.clear();
        cores.clear();
    }
    // NumeroOrc with an argument converts a query value to a number; without one it gives the
    // quotation's number.
    if (!margens.contains(produto))
        margens.insert(produto, NumeroOrc(Valor("select MARGEM_LUCRO from ACEC1101 where CODIGO = ?", {produto})));
    const double margem = margens.value(produto);
    // Products with equal margins share one entry. If dmCustos() is absent, the invalid colour is
    // remembered too, and the background is left alone for that margin.
    if (!cores.contains(margem))
        cores.insert(margem, dmCustos() ? dmCustos()->RetornaCorLucro(margem) : QColor());
    return cores.value(margem);
}

// The rules in the order they are drawn, a later one over an earlier one. An applying rule paints its colours
// (or those `cores` gives) and goes on at `seguinte` (0: the next rule; -1: the cell is drawn as it is).
constexpr int rFinal = -1;
// Rule numbers may repeat: 10 and 11 each stand twice, once for below and once for above the
// minimum. The table must be sorted by number, as the jump in CorItem takes the first entry that
// reaches the target.
struct RegraCor {
    int numero;
    std::function<bool(const Pintura&)> aplica;
    QColor fundo, fonte;                                        // invalid: left as they are
    std::function<void(const Pintura&, QColor&, QColor&)> cores;  // the colours of the row, when computed
    // A jump target must be greater than the rule's own number. A target at or before it would
    // make CorItem meet the same applying rule again without end.
    int seguinte;
};
// Rules 1 to 4 all jump to 5, so at most one of them paints a cell. Rules 5 to 7 go on to the next
// and can be painted over. Rule 8 skips the product's own colour in rule 9, and rule 9 ends the
// drawing, so the markup rules never cover it.
const RegraCor regrasCor[] = {
    {1, [](const Pintura& p) { return p.texto("VEITCOLORIR") == "S"; }, QColor(0, 198, 99), {}, {}, 5},
    {2, [](const Pintura& p) {
         // An original value of 100 against a VALOR of 90 applies. An original of 0, or a missing
         // field, does not, even though it differs from VALOR.
         return p.esquema == "D" && p.numero("VEITVALORORIGINAL") != p.numero("VALOR") && p.numero("VEITVALORORIGINAL") > 0;
     }, QColor(183, 219, 255), {}, {}, 5},
    {3, [](const Pintura& p) { return p.esquema == "C" && p.texto("VEITPROMOCAO") == "C"; }, QColor(183, 219, 255), {}, {}, 5},
    {4, [](const Pintura& p) {
         // The background depends on the product's margin and is computed for each row. If it
         // comes out invalid, only the black font is applied.
         return p.esquema == "B" && p.numero("DESCONTO") > 0 && EspecificoOrc() == 20 && p.campo == "TOTAL_UNIT";
     }, {}, Qt::black, [](const Pintura& p, QColor& fundo, QColor&) { fundo = CorLucroDoProduto(p.texto("CODIGO")); }, 5},
    {5, [](const Pintura& p) { return OpcaoOrc("PVDESCONTOPRCL") == "O" && p.texto("VEITLIBERADOSENHA") == "S"; },
     QColor(235, 235, 235), {}, {}, 0},
    {6, [](const Pintura& p) { return OpcaoOrc("PVLIBERATOTALITEM") == "C" && p.texto("VEITENTREGA") == "C"; },
     Qt::red, {}, {}, 0},
    {7, [](const Pintura& p) { return (p.esquema == "S" || p.esquema == "P") && p.texto("VEITPROMOCAO") == "S"; },
     QColor(223, 239, 255), Qt::black, {}, 0},
    {8, [](const Pintura& p) {
         return p.esquema == "P" && OpcaoOrc("PRPESQGIRO") == "S" && p.texto("PRTIPOGIRO") == "B";
     }, QColor(255, 198, 198), Qt::black, {}, 10},
    {9, [](const Pintura& p) { return p.esquema == "P" && !p.texto("PRCOR").isEmpty(); }, {}, {},
     [](const Pintura& p, QColor& fundo, QColor& fonte) { fundo = CorNome(p.texto("PRCOR"), fonte); }, rFinal},
    {10, [](const Pintura& p) { return p.esquema == "M" && p.temMarkup() && p.numero("veitValorCMVMarkup") < p.minimoOperacao(); },
     QColor(212, 208, 200), Qt::white, {}, 0},
    {10, [](const Pintura& p) { return p.esquema == "M" && p.temMarkup() && p.numero("veitValorCMVMarkup") > p.minimoOperacao(); },
     QColor(Qt::green), Qt::white, {}, 0},
    {11, [](const Pintura& p) {
         // With a minimum of 30, a markup of 25 takes this colour and 35 takes the green of the
         // next entry. Exactly 30 matches neither and keeps what earlier rules painted.
         return p.minimoEmpresa() > 0 && p.temMarkup() && p.minimoEmpresa() > p.numero("veitValorCMVMarkup");
     }, QColor(212, 208, 200), Qt::white, {}, 0},
    {11, [](const Pintura& p) {
         return p.minimoEmpresa() > 0 && p.temMarkup() && p.numero("veitValorCMVMarkup") > p.minimoEmpresa();
     }, QColor(Qt::green), Qt::white, {}, 0},
};

void CorItem(db::DataSet& it, const ui::GridColumn& coluna, ui::CellStyle& e)
{
    const Pintura p{it, coluna.FieldName.toUpper(), OpcaoOrc("PVCOLORIRPROMOCAO")};
    const int n = int(std::size(regrasCor));
    for (int i = 0; i < n;) {
        const RegraCor& r = regrasCor[i];
        if (!r.aplica(p)) {
            ++i;
            continue;
        }
        // The rule's colours are copied because the table is constant and the computed ones differ
        // from row to row.
        QColor fundo = r.fundo, fonte = r.fonte;
        if (r.cores)
            r.cores(p, fundo, fonte);
        // An invalid colour means "leave it", so a background set by an earlier rule survives a
        // later rule that changes only the font.
        if (fundo.isValid())
            e.Background = fundo;
        if (fonte.isValid())
            e.Foreground = fonte;
        if (r.seguinte == rFinal)
            return;
        if (r.seguinte == 0) {
            ++i;
            continue;
        }
        // The target is searched from the start of the table. After rule 1 the target 5 is found
        // at index 4; after rule 8 the target 10 is found at index 9, the first of its two
        // entries. With no match i reaches n and the loop ends.
        i = 0;
        while (i < n && regrasCor[i].numero < r.seguinte)
            ++i;
    }
}
} // namespace orcgrade

namespace orcjanela {
// The handlers keep references to the form and the grid, so both must stay alive as long as the
// grid can raise these events.
void LigaGrade(TfmOrcamento& f, ui::DBGrid& g)
{
    g.OnEditButtonClick = [&f](ui::GridColumn&) { f.dbgdOrcamentoItensEditButtonClick(); };
    // The event gives the column object while the title handler expects an index, so the index is
    // found by comparing addresses.
    g.OnTitleClick = [&f, &g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                f.dbgdOrcamentoItensTitleClick(i);
    };
    // The row number passed by the grid is not used: the colours come from the record on which
    // Itens() stands at that moment. A closed or empty dataset is left uncoloured.
    g.OnCellColor = [](int, ui::GridColumn& c, ui::CellStyle& e) {
        if (orcjanela::Itens().Active() && !orcjanela::Itens().IsEmpty())
            orcgrade::CorItem(orcjanela::Itens(), c, e);
    };
    QObject::connect(g.selectionModel(), &QItemSelectionModel::currentColumnChanged, &f,
                     [&f](const QModelIndex& atual, const QModelIndex& anterior) {
                         // Only a move out of the code column counts. When ColExit itself moves
                         // the cursor on, the previous column is no longer the code column, so the
                         // handler does not call it a second time. The Guard is there because an
                         // exception must not escape from a slot into Qt.
                         if (anterior.isValid() && anterior.column() == orcgrade::colGradeCodigo &&
                             atual.column() != orcgrade::colGradeCodigo)
                             ui::Guard([&f] { f.dbgdOrcamentoItensColExit(); });
                     });
}
} // namespace orcjanela
