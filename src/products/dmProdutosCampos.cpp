// The product record's fields as the user types: texts normalised, fields completed from the group, the
// fiscal classification and the prices, the immediate updates of the supplier relation, and the coded columns
// shown through their display lists.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/FieldFormat.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <vector>

namespace {

using dmprod::ItemLista;
using dmprod::Texto;
using dmprod::Valor;

using dmprod::Param;

// A coded column and its texts.
struct Exibicao {
    // Looked up with FindField when the product query opens; a row whose column is absent from
    // that query is skipped, so the table may name more columns than a given query selects.
    const char* coluna;
    std::vector<ItemLista> itens;
    // The pair of fields picks one of three modes: no items means the domain alone, items without
    // a domain mean the list alone, and both together mean the items first and then the domain. A
    // row needs at least one of the two, because with an empty list the domain is passed on as it
    // is.
    const char* dominio;   // the shared domain for codes outside the items (nullptr: "")
};

// Must stay above exibicoes, which copies these lists while it is being built; objects of one
// source file are initialised in the order in which they are written.
const std::vector<ItemLista> simNao{{"S", "Sim"}, {"N", "Não"}};
const std::vector<ItemLista> simNaoDescontinuado{{"S", "Sim"}, {"N", "Não"}, {"D", "Descontinuado"}};

// PRFUNDAP shows the mixed mode: "I" is found among the items and gives "Inexistente", while "S"
// is not there and is resolved by the SIMNAO domain.
const std::vector<Exibicao> exibicoes{
    {"COM_FAB_S_FS",
     {{"1", "1 - MATÉRIA PRIMA COMPRADA"}, {"2", "2 - PRODUTO ACABADO PRODUZIDO"}, {"3", "3 - MATÉRIA PRIMA PRODUZIDA"},
      {"4", "4 - PRODUTO ACABADO COMPRADO"}, {"5", "5 - CONTROLES FÍSICOS"}, {"6", "6 - OUTROS"}, {"7", "7 - SERVIÇO"},
      {"8", "8 - ATIVO IMOBILIZADO"}, {"9", "9 - EMBALAGEM"}},
     nullptr},
    {"LISTA_PRECO", simNao, nullptr},
    {"PRCESTA", simNao, nullptr},
    {"PRINTEGRAPDV", simNao, nullptr},
    {"PRATIVO", simNaoDescontinuado, nullptr},
    {"PRPESADO", simNaoDescontinuado, nullptr},
    {"TIPO_SUB_TRIB", {}, "TIPOTRIBUTO"},
    {"PRORIGEMFISCAL", {}, "ORIGEMFISCAL"},
    {"PRIMUNE", {}, "SIMNAO"},
    {"PRINVENTARIO", {}, "SIMNAO"},
    {"PRFRETEGRATIS", {}, "SIMNAO"},
    {"PRPRODUTOENCAIXAVEL", {}, "SIMNAO"},
    {"PRCERTIFICADO", {}, "SIMNAO"},
    {"PRINDESCALA", {}, "SIMNAO"},
    {"PRGERANS", {{"O", "Obrigatório"}, {"Ú", "Único"}}, "SIMNAO"},
    {"PRFUNDAP", {{"I", "Inexistente"}}, "SIMNAO"},
    {"PRDESTAQUE", {{"B", "Banner Principal"}}, "SIMNAO"},
    {"PRVCTOINDETERMINADO", {{"V", "Variável"}}, "SIMNAO"},
    {"PRTIPOGIRO", {{"A", "Alto"}, {"N", "Normal"}, {"B", "Baixo"}, {"S", "Sem Entrega"}}, nullptr},
    {"PRINTERNET",
     {{"S", "S - Site"}, {"M", "M - Mobile"}, {"T", "T - Site e Mobile"}, {"A", "A - Apenas Sob Encomenda"},
      {"N", "N - Não"}},
     nullptr},
    {"PRTIPOCONTROLE",
     {{"E", "E - Exército"}, {"P", "P - Polícia Federal"}, {"A", "A - Ambos"}, {"2", "2 - Polícia e Exército"},
      {"I", "I - IBAMA"}, {"S", "S - Visa"}, {"V", "V - Venda"}, {"N", "Nenhum"}, {"M", R"(M - Medicamento\Farmacêutico)"},
      {"R", "R - Rastreável (Enviar Rastro NF-e)"}},
     nullptr},
    {"PRTIPOBARRAS", {{"E", "EAN"}, {"O", "Outro"}}, nullptr},
    {"PRCONDICAOVEICULO", {{"1", "1 - Acabado"}, {"2", "2 - Inacabado"}, {"3", "Semi-acabado"}}, nullptr},
    {"PRNSTIPOCONTROL", {{"1", "1-Lote"}, {"2", "2-Número de Série"}}, nullptr},
};

// The group's values copied into the product: (group column, product column, only when not empty).
struct CopiaGrupo {
    const char* grupo;
    const char* produto;
    // True keeps the product's own value when the group has none. With false the group's value
    // overwrites the product's even when it is empty.
    bool seNaoVazio;
};
const CopiaGrupo copiasGrupo[] = {
    {"CODFORNECEDOR", "COD_FORNECEDOR", true},  {"GRTRIBUTACAO", "TIPO_SUB_TRIB", true},
    {"META", "META_VENDAS_MES", false},          {"COMISSAO", "COMISSAO", false},
    {"GRIPISAIDA", "AIQ_IPI", false},            {"GRICMSSAIDA", "PERCENTUAL_ICMS", false},
    {"GRICMSREDUCAOSAIDA", "ICMS_PARA_REDUCAO", false}, {"GRISSQNSAIDA", "SERV_ISSQN", false},
    {"GRICMSENTRADA", "PRICMSENTRADA", false},   {"GRIPIENTRADA", "PRIPIENTRADA", false},
    {"GRISSQNENTRADA", "PRISSQNENTRADA", false}, {"GRMARGEMLUCRO", "MARGEM_LUCRO", false},
};

// Attaches a change rule only if the query carries the field. A field holds one OnChange, so a
// second call for the same field replaces the first rule.
void Liga(db::DataSet& ds, const char* campo, const std::function<void(db::Field&)>& mudou)
{
    if (db::Field* f = ds.FindField(campo))
        f->OnChange = mudou;
}

// The handler receives the typed text and has to store the value in the field itself, as the
// upper-casing handlers below do with SetAsString.
void LigaTexto(db::DataSet& ds, const char* campo, const std::function<void(db::Field&, const QString&)>& texto)
{
    if (db::Field* f = ds.FindField(campo))
        f->OnSetText = texto;
}

void quProdutosGRUPOChange(db::Field& f)
{
    // An emptied group asks nothing and leaves the values copied earlier in place.
    const QString grupo = f.AsString().trimmed();
    if (grupo.isEmpty() || Param("UGESPECIFICOEMPRESA") == "53")
        return;
    if (MostraPergunta("Deseja carregar as informações do Grupo para o Cadastro do Produto?", {"Não", "Sim"}) != "Sim")
        return;
    try {
        QStringList colunas;
        // The select list is built from copiasGrupo in table order, and the copy loop walks the
        // same table, so the value at position i belongs to entry i. A new pair only has to be
        // added to the table.
        for (const CopiaGrupo& c : copiasGrupo)
            colunas << c.grupo;
        // Only the first three characters identify the main group: for "012005" the row read is
        // "012".
        const QVariantList l = dmprod::Linha("select " + colunas.join(", ") + " from ACEC1201 where CODIGO = :G",
                                             {{"G", grupo.left(3)}});
        if (l.isEmpty())
            return;
        db::DataSet& ds = f.Owner();
        int i = 0;
        for (const CopiaGrupo& c : copiasGrupo) {
            const QVariant v = l.value(i++);
            // The counter has already moved on in the line above, so skipping an empty value does
            // not shift the entries that follow.
            if (c.seNaoVazio && v.toString().trimmed().isEmpty())
                continue;
            ds.FieldByName(c.produto).SetValue(v);
        }
    } catch (const db::EAbort&) {
        // EAbort has to be caught ahead of std::exception and passed on; otherwise a cancel raised
        // while a field is being set would be swallowed by the handler below.
        throw;
    } catch (const std::exception&) {
        // what was copied stays; the rest of the group is left out
    }
}

void quProdutosLOCALIZACAOChange(db::Field& f)
{
    // Only codes that begin with "COL", in either case, stand for a collection here; other
    // products leave without a question.
    const QString codigo = f.Owner().FieldByName("CODIGO").AsString();
    if (codigo.left(3).toUpper() != "COL")
        return;
    if (MostraPergunta("Deseja atualizar a localização em todos os produtos desta coleção?", {"Sim", "Não"}) != "Sim")
        return;
    // The three characters after the prefix select the products: code "COL012" updates the rows
    // whose COD_EMB_COLECAO is "012". The update runs on the table at once, not when the product
    // is posted.
    dmprod::Executa("update ACEC1101 set LOCALIZACAO = :L where COD_EMB_COLECAO = :C",
                    {{"L", f.AsString()}, {"C", codigo.mid(3, 3)}});
}

void quProdutosCLASSIFICACAO_FISCALChange(db::Field& f)
{
    const QString valor = f.AsString().trimmed();
    bool numero = false;
    const qint64 codigo = valor.toLongLong(&numero);
    // Text that is not a whole number ends here, before the query and the question.
    if (valor.isEmpty() || !numero)
        return;
    // A classification that is not found yields zero, just like one without a rate, so in both
    // cases the user is not asked and PRIPIENTRADA keeps its value.
    const double ipi = Valor("select FLIPICOMPRA from AFVC1201 where CODIGO = :C", {{"C", codigo}}).toDouble();
    if (ipi > 0 && MostraPergunta("Deseja carregar % IPI de compra da classificação fiscal?", {"Sim", "Não"}) == "Sim")
        f.Owner().FieldByName("PRIPIENTRADA").SetAsFloat(ipi);
}

QString CondicaoRelacao(db::DataSet& ds)
{
    // The update helpers take the condition as finished text and no parameters, so both values go
    // through StrToSQL. It matches the same product and supplier pair that TemRelacao tests.
    return "where PRODUTO = " + StrToSQL(Texto(ds, "CODIGO")) + " and FORNECEDOR = " + StrToSQL(Texto(ds, "COD_FORNECEDOR"));
}

bool TemRelacao(TdmProdutos& m, db::DataSet& ds)
{
    // Reads the codes now in the record, so a supplier changed during the same edit already
    // counts.
    return m.ExisteRelacaoProdutoFornecedor(Texto(ds, "CODIGO"), Texto(ds, "COD_FORNECEDOR")) > 0;
}

void quProdutosPCO_CUSTOChange(TdmProdutos& m, db::Field& f)
{
    db::DataSet& ds = f.Owner();
    // The date is stamped on each change of cost, whether or not the supplier relation exists.
    ds.FieldByName("PRDATANOVOCUSTO").SetAsDateTime(QDateTime::currentDateTime());
    // The cost of the product is stored in the relation's PCO_VENDA column. Without a relation row
    // there is nothing to update, and none is created here.
    if (TemRelacao(m, ds))
        dmGlobal->UpdateCampoValorCommit("AUGM2101", "PCO_VENDA", f.AsFloat(), CondicaoRelacao(ds));
}

void quProdutosPRCODIGOFORNECEDORChange(TdmProdutos& m, db::Field& f)
{
    db::DataSet& ds = f.Owner();
    if (!TemRelacao(m, ds))
        return;
    dmGlobal->UpdateCampoCommit("AUGM2101", "FICODIGOFORNECEDOR", f.AsString(), CondicaoRelacao(ds));
    // The code was written straight to the table, so an open supplier list would go on showing the
    // old one until it is refreshed.
    if (m.quProdXForn.Active())
        m.quProdXForn.Refresh();
}

void quProdutosPRDESCRICAOCOMERCIALChange(db::Field& f)
{
    db::DataSet& ds = f.Owner();
    // DESCRICAO follows the commercial description, cut to 40 characters, only when both
    // parameters allow it.
    if (Param("PRSALVARDESCCOM") == "S" && Param("PRUNIRCOMPLEMENTO") != "I")
        ds.FieldByName("DESCRICAO").SetAsString(f.AsString().left(40));
    // The complement is filled only while it is empty, so text the user has already entered
    // survives later changes of the description.
    if (Param("UGESPECIFICOEMPRESA") == "53" && dmprod::Vazio(ds.FieldByName("COMPLEMENTO_DESC")))
        ds.FieldByName("COMPLEMENTO_DESC").SetAsString(f.AsString().left(30));
}

void quProdutosXCCODIGOValida(db::Field& f)
{
    const QString valor = f.AsString().trimmed();
    if (valor.isEmpty())
        return;
    // Accounts are looked up with at least six digits: "1234" becomes "001234". Text that is not a
    // number converts to 0 and is looked up as "000000".
    const QString conta = QString("%1").arg(valor.toLongLong(), 6, 10, QChar('0'));
    // An account that does not exist returns an empty value, which also differs from "A", so it is
    // refused with the same message.
    if (Valor("select XCMODO from ACXC9001 where CONTA = :C", {{"C", conta}}).toString().trimmed() != "A")
        dmprod::Recusa("Conta deve estar cadastrada com o modo de operação sendo \"Analítica\" ");
}

void quProdutosESTOQUEGetText(db::Field& f, QString& texto, bool exibicao)
{
    db::DataSet& ds = f.Owner();
    const QString cadastro = Param("PRCADASTRO");
    // This case comes first and ignores the field's own value: the stock position for today is
    // asked from the fiscal module each time the text is needed. If that module is not there, the
    // stored value is formatted by the cases below.
    if (Param("UGUTILIZAINTEGRA") == "S" && dmFiscal()) {
        texto = db::FormatFloat("###,###,###,###,##0.00",
                                dmFiscal()->PosicaoEstoquePassado(Texto(ds, "CODIGO"), QDate::currentDate(), false, {},
                                                                  false, false, false, {}));
    } else if (cadastro == "E" || (cadastro == "6" && Texto(ds, "UNIDADE_MEDIDA").toUpper() == "ML")) {
        texto = db::FormatFloat("###,###,##0.000", f.AsFloat());
    } else if (cadastro == "G") {
        texto = db::FormatFloat("###,###,##0.0000", f.AsFloat());
    } else {
        // The display format applies only to text for showing; text for editing is the plain
        // value.
        texto = exibicao && !f.DisplayFormat.isEmpty() ? db::FormatFloat(f.DisplayFormat, f.AsFloat()) : f.AsString();
    }
}

} // namespace

// The product mirror of the second data module reacts to the same edits.
namespace dmprod {
// The handlers above are local to this source file, so these forwarders are what other code can
// call. They add no logic, which keeps one rule for both data modules.
void ProdutoGRUPOChange(db::Field& f) { quProdutosGRUPOChange(f); }
void ProdutoLOCALIZACAOChange(db::Field& f) { quProdutosLOCALIZACAOChange(f); }
void ProdutoCLASSIFICACAO_FISCALChange(db::Field& f) { quProdutosCLASSIFICACAO_FISCALChange(f); }
void ProdutoPCO_CUSTOChange(TdmProdutos& m, db::Field& f) { quProdutosPCO_CUSTOChange(m, f); }
void ProdutoPRCODIGOFORNECEDORChange(TdmProdutos& m, db::Field& f) { quProdutosPRCODIGOFORNECEDORChange(m, f); }
void ProdutoPRDESCRICAOCOMERCIALChange(db::Field& f) { quProdutosPRDESCRICAOCOMERCIALChange(f); }
} // namespace dmprod

// The rules are attached to the fields found in the opened query. Several of them capture this, so
// the data module has to outlive the fields that hold them.
void TdmProdutos::quProdutosAfterOpen(db::DataSet& ds)
{
    dm_.SetaMascaraField(ds);
    LigaTexto(ds, "PRCODIGOFORNECEDOR", [](db::Field& f, const QString& t) { f.SetAsString(t.toUpper()); });
    LigaTexto(ds, "PRFUNDAP", [](db::Field& f, const QString& t) { f.SetAsString(t.toUpper()); });
    // Undoes the display text: from "1-Lote" the part before the dash gives 1. Text without a
    // leading number is stored as 0.
    LigaTexto(ds, "PRNSTIPOCONTROL", [](db::Field& f, const QString& t) {
        bool ok = false;
        const int n = t.section('-', 0, 0).trimmed().toInt(&ok);
        f.SetAsInteger(ok ? n : 0);
    });
    for (const char* c : {"PRPRAZOVENDA", "PRPRAZOCOMPRA", "PRGARANTIA"})
        LigaTexto(ds, c, [](db::Field& f, const QString& t) { dmGlobal->ValidaNumeroInteiro(f, t); });
    for (const char* c : {"PRCUSTOANTERIOR", "PRCOTACAOVALOR", "PRICMSENTRADA", "PRIPIENTRADA"})
        LigaTexto(ds, c, [](db::Field& f, const QString& t) { dmGlobal->ValidaNumeroReal(f, t); });
    for (const char* c : {"PRDATANOVOCUSTO", "PRDATANOVOVENDA", "PRCOTACAODATA", "PRDATAPROMOCAO", "PRINICIOPROMOCAO"})
        LigaTexto(ds, c, [](db::Field& f, const QString& t) { dmGlobal->ValidaData(f, t); });

    Liga(ds, "GRUPO", quProdutosGRUPOChange);
    Liga(ds, "LOCALIZACAO", quProdutosLOCALIZACAOChange);
    Liga(ds, "CLASSIFICACAO_FISCAL", quProdutosCLASSIFICACAO_FISCALChange);
    // A change of the normal or of the promotional price stamps the same date field.
    for (const char* c : {"PCO_VENDA", "PRPRECOPROMOCIONAL"})
        Liga(ds, c, [](db::Field& f) { f.Owner().FieldByName("PRDATANOVOVENDA").SetAsDateTime(QDateTime::currentDateTime()); });
    Liga(ds, "PCO_CUSTO", [this](db::Field& f) { quProdutosPCO_CUSTOChange(*this, f); });
    Liga(ds, "PRCODIGOFORNECEDOR", [this](db::Field& f) { quProdutosPRCODIGOFORNECEDORChange(*this, f); });
    Liga(ds, "PRDESCRICAOCOMERCIAL", quProdutosPRDESCRICAOCOMERCIALChange);
    Liga(ds, "FOFABRICANTE", [](db::Field& f) {
        if (!f.AsString().trimmed().isEmpty() && dmParceiros)
            dmParceiros->CarregaLinhaFornecedor(f.AsString().trimmed(), false);
    });
    if (db::Field* f = ds.FindField("XCCODIGO"))
        f->OnValidate = quProdutosXCCODIGOValida;
    if (db::Field* f = ds.FindField("PNCODIGO"))
        f->OnValidate = [this](db::Field& tipo) {
            // With this registration mode, the chosen type narrows the group list through an extra
            // condition; an empty type leaves the list as it was.
            if (Param("PRCADASTRO") == "C" && !tipo.AsString().trimmed().isEmpty())
                CarregaGrupo({}, {}, quGrupo, " and PNCODIGO = " + QString::number(tipo.AsInteger()));
        };
    if (db::Field* f = ds.FindField("ESTOQUE"))
        f->OnGetText = quProdutosESTOQUEGetText;
    for (const Exibicao& e : exibicoes) {
        db::Field* f = ds.FindField(e.coluna);
        if (!f)
            continue;
        if (e.itens.empty()) {
            dmprod::DominioExibicao(*f, e.dominio);
        } else if (!e.dominio) {
            dmprod::ListaExibicao(*f, e.itens);
        } else {
            // The handler runs long after this loop has ended, so it takes its own copies of the
            // items and the domain.
            const std::vector<ItemLista> itens = e.itens;
            const QString dominio = e.dominio;
            f->OnGetText = [itens, dominio](db::Field& campo, QString& texto, bool) {
                const QString v = campo.AsString();
                for (const ItemLista& i : itens)
                    if (v == QString::fromUtf8(i.codigo)) {
                        texto = QString::fromUtf8(i.texto);
                        return;
                    }
                texto = RetornaSituacaoEquivalente(v, dominio);
            };
        }
    }
}
