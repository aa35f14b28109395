// The product mirror quProdutosCaract: a second editable view of ACEC1101 for the products that stand for a
// combination of characteristics. Its fields as data, its update object, the defaults of a new product, the
// checks and completions of the save, the audit and stock after it, the clean-up after a deletion, and the
// field handlers, display texts and the characteristic description.
#include "products/uDmUG.h"
#include "products/uDmUGInterno.h"
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uEntradasParceiros.h"
#include "platform/db/FieldFormat.h"
#include "platform/siblings/Siblings.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QWidget>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace espelho {

using dmprod::Param;
using dmprod::Texto;
using dmprod::Valor;

// Short names keep the long column table below readable.
constexpr db::FieldType Int = db::FieldType::ftInteger, Txt = db::FieldType::ftString, Dbl = db::FieldType::ftFloat,
                        Sml = db::FieldType::ftSmallint, Dat = db::FieldType::ftDateTime, Mem = db::FieldType::ftMemo;

struct CampoEspelho {
    const char* nome;
    db::FieldType tipo;
    // Only text columns give a size; the other types keep 0.
    int tamanho = 0;
};

// Every stored column the mirror holds, in the order of the product register's groups.
const CampoEspelho campos[] = {
    {"CODIGO", Txt, 11}, {"PRATIVO", Txt, 1}, {"DESCRICAO", Txt, 40}, {"COMPLEMENTO_DESC", Txt, 30},
    {"PRDESCRICAOCOMERCIAL", Txt, 100}, {"PRINFORMACAO", Txt, 900}, {"OUTRO_CODIGO", Txt, 14},
    {"PRTIPOBARRAS", Txt, 1}, {"PRCODIGOALTERNATIVO", Txt, 11}, {"PRCODIGOINTEGRACAO", Txt, 100},
    {"UGORIGINADO", Txt, 2}, {"UGCU", Int}, {"PRINDORIGEM", Int}, {"GRUPO", Txt, 13}, {"GRCODIGOSUBGRUPO", Txt, 3},
    {"COD_EMB_COLECAO", Txt, 3}, {"CATCODIGO", Int}, {"LBCODIGO", Int}, {"PNCODIGO", Int}, {"ENCODIGO", Int},
    {"FOFABRICANTE", Txt, 5}, {"COD_FORNECEDOR", Txt, 6}, {"PRCODIGOFORNECEDOR", Txt, 30}, {"MGCODIGO", Txt, 3},
    {"COD_CURVA_ABC", Txt, 1}, {"PRPOSICIONAMENTO", Txt, 20}, {"PRESPECIE", Txt, 20}, {"PRCOR", Txt, 20},
    {"PRTAMANHO", Txt, 20}, {"PRORDEMCOR", Int}, {"PRORDEMTAMANHO", Int}, {"PRCOAUTOR", Txt, 50},
    {"PRSITEFABRICANTE", Txt, 150}, {"PRMAILFABRICANTE", Txt, 100}, {"PRARQUIVO", Txt, 300}, {"ESTOQUE", Dbl},
    {"ESTOQUE_MINIMO", Dbl}, {"ESTOQUE_MAXIMO", Dbl}, {"PRPONTOREPOSICAO", Dbl}, {"PRLOTECOMPRA", Dbl},
    {"QTDE_EMBALAGEM", Dbl}, {"NO_VOLUMES", Dbl}, {"UNIDADE_MEDIDA", Txt, 4}, {"LOCALIZACAO", Txt, 3},
    {"PRLOCAL", Txt, 2}, {"QTDE_PRODUCAO", Dbl}, {"PRMULTIPLACOMPRA", Dbl}, {"PRMULTIPLAVENDA", Dbl},
    {"PRMAXIMOPORCLIENTE", Dbl}, {"PRQUANTIDADEPADRAO", Dbl}, {"PRQUANTIDADEREFERENTE", Dbl},
    {"PRULTIMAEMBALAGEM", Dbl}, {"PRTIPOGIRO", Txt, 1}, {"PRINVENTARIO", Txt, 1}, {"PRGERANS", Txt, 1},
    {"PRNSTIPOCONTROL", Int}, {"PRVALIDADE", Int}, {"PRVCTOINDETERMINADO", Txt, 1}, {"PRIDADEMAXIMA", Int},
    {"PESO_MERCADORIA", Dbl}, {"PESO_BRUTO", Dbl}, {"PRPESOMEDIO", Dbl}, {"PRPESADO", Txt, 1}, {"PRQUEBRAPERC", Dbl},
    {"PRCOMPRIMENTO", Dbl}, {"PRALTURA", Dbl}, {"PRLARGURA", Dbl}, {"PRDIAMETRO", Dbl}, {"PRVOLUME", Dbl},
    {"PRALTURACOMPLEMENTAR", Dbl}, {"PRPRECOMETRO", Dbl}, {"PRPESOMETRO", Dbl}, {"PRQUANTIDADEMETRO", Dbl},
    {"PRPRODUTOENCAIXAVEL", Txt, 1}, {"PRPRAZOVENDA", Sml}, {"PRPRAZOCOMPRA", Sml}, {"PRGARANTIA", Sml},
    {"PCO_VENDA", Dbl}, {"PCO_CUSTO", Dbl}, {"PCO_MDO", Dbl}, {"PCO_MOEDA", Dbl}, {"PCO_VDA_ANTERIOR", Dbl},
    {"PRCUSTOANTERIOR", Dbl}, {"PRCMV", Dbl}, {"PRCMVMOEDA", Dbl}, {"PRCMVMOEDATAXA", Dbl}, {"PRCMVMOEDACALC", Dbl},
    {"PRCUSTOMEDIO", Dbl}, {"PRCUSTOMEDIOCONVERSAO", Dbl}, {"MARGEM_LUCRO", Dbl}, {"DESCONTO", Dbl},
    {"PRDESCONTOMAXIMO", Dbl}, {"PRDESCONTOCOMPRA", Dbl}, {"COMISSAO", Dbl}, {"META_VENDAS_MES", Dbl},
    {"LISTA_PRECO", Txt, 1}, {"COD_LISTA_PRECO", Txt, 20}, {"PRPRECOSUGERIDO", Dbl}, {"PRPRECOSUGERIDOTAXA", Dbl},
    {"PRPRECOSUGERIDOCALC", Dbl}, {"PRPRECOCONTRATO", Dbl}, {"PRPRECOPROMOCIONAL", Dbl}, {"PRDATAPROMOCAO", Dat},
    {"PRINICIOPROMOCAO", Dat}, {"PRQUANTIDADEPROMOCAO", Dbl}, {"PRPRECOEQUILIBRIO", Dbl},
    {"PRPRECOESPECIALATIVO", Txt, 1}, {"PRDATANOVOCUSTO", Dat}, {"PRDATANOVOVENDA", Dat}, {"PRCOTACAODATA", Dat},
    {"PRCOTACAOVALOR", Dbl}, {"MOMOEDA", Txt, 2}, {"PCOCUSTOACRESCIMO", Dbl}, {"PRTABELAFLEX", Txt, 1},
    {"FRETE_FORNECEDOR", Dbl}, {"OUTROS_CUSTOS", Dbl}, {"CDV", Txt, 3}, {"PRFATORPONTUCAOTROCA", Dbl}, {"AUX1", Dbl},
    {"CUSTO_ADMINISTRATIVO", Dbl}, {"CUSTO_DAS_FASES", Dbl}, {"TOTAL_DE_FASES", Dbl}, {"QUANTIDADE_FASE", Dbl},
    {"QTDE_CUSTO_TOTAL", Dbl}, {"QTDE_CUSTO_UNITARIO", Dbl}, {"CUSTO_TOTAL_PRODUCAO", Dbl}, {"QTDE_PCO_VENDA", Dbl},
    {"QTDE_CUSTO_UNITARIO_FASES", Dbl}, {"QTDE_CUSTO_ADMINISTRATIVO", Dbl}, {"QTDE_CUSTO_FASES", Dbl},
    {"QTDE_CUSTO_COMPOSICAO", Dbl}, {"PRTEMPOPRODUCAO", Dbl}, {"PRCUSTOHOMEM", Dbl}, {"PRCUSTOCOMPOSICAO", Dbl},
    {"PRCUSTOSERVICOUNITARIO", Dbl}, {"PRPRODUCAOFATOR", Dbl}, {"PRCUSTOFACE", Dbl}, {"PRCUSTOBRASIL", Txt, 11},
    {"PRCUSTOBRASILVALOR", Dbl}, {"PRCUSTOBRASILFOB", Dbl}, {"PRCUSTOBRASILFOBMOEDA", Dbl},
    {"PRCUSTOBRASILMOEDA", Dbl}, {"PRINDICEIMPORTACAO", Dbl}, {"CODIGOCOMPONENTE", Int}, {"CODIGOTIPOCOMP", Int},
    {"COM_FAB_S_FS", Txt, 1}, {"CLASSIFICACAO_FISCAL", Txt, 11}, {"NCCODIGO", Txt, 15}, {"TIPO_SUB_TRIB", Txt, 1},
    {"PERCENTUAL_ICMS", Dbl}, {"ICMS_PARA_REDUCAO", Dbl}, {"AIQ_IPI", Dbl}, {"SERV_ISSQN", Dbl},
    {"PRICMSENTRADA", Dbl}, {"PRIPIENTRADA", Dbl}, {"PRISSQNENTRADA", Dbl}, {"PREXPORTACAO", Dbl},
    {"PRIMPORTACAO", Dbl}, {"PRORIGEMFISCAL", Txt, 1}, {"PRIMUNE", Txt, 1}, {"PRICMSCUPOMFISCAL", Dbl},
    {"PRFUNDAP", Txt, 1}, {"PRFUNDAPCMV", Dbl}, {"PRPAUTAFISCALPERC", Dbl}, {"PRPAUTAFISCALVALOR", Dbl},
    {"PRIPIVALORSELO", Dbl}, {"PRCEST", Int}, {"PRFCI", Txt, 50}, {"PRCODIGOANP", Txt, 15},
    {"PRCODTRIBSERVICO", Txt, 50}, {"PRNFECLISTSERV", Txt, 5}, {"PRCNAE", Txt, 10}, {"OFCODIGO", Txt, 5},
    {"OFCODIGOENTRADA", Txt, 5}, {"OFCODIGODEVOLUCAO", Txt, 5}, {"XCCODIGO", Txt, 6}, {"PCCODIGO", Int},
    {"AUX2", Txt, 10}, {"PRCLASSERISCO", Txt, 10}, {"PRNUMEROONU", Txt, 10}, {"PRTIPOCONTROLE", Txt, 1},
    {"PRCERTIFICADO", Txt, 1}, {"PRCESTA", Txt, 1}, {"PRINTERNET", Txt, 1}, {"PRDESTAQUE", Txt, 1},
    {"PRFRETEGRATIS", Txt, 1}, {"PRINTEGRAPDV", Txt, 1}, {"PRSITETEXTOCOMERCIAL", Mem},
    {"PRSITEESPECIFICAOTECNICA", Mem}, {"PRSITEESPECTECNICARTF", Mem}, {"PRSITEESPECTECNICAHTML", Mem},
    {"PRSITETEXTOCOMERCIALRTF", Mem}, {"PRSITETEXTOCOMERCIALHTML", Mem}, {"PRSITEDESCRICAO", Mem},
    {"PRARQIMPOSTO", Txt, 10}, {"PRARQGRUPO", Txt, 10}, {"PRARQUNIDADE", Txt, 10}, {"PRPLACAMINHO", Txt, 200},
    {"PRPLAQUANTIDADELIN", Int}, {"PRPLAQUANTIDADECOL", Int}, {"PRPLAVALORLIN", Int}, {"PRPLAVALORCOL", Int},
    {"PRPLALARGURALIN", Int}, {"PRPLALARGURACOL", Int}, {"PRPLAALTURALIN", Int}, {"PRPLAALTURACOL", Int},
    {"PRCHASSI", Txt, 17}, {"PRCORCODIGO", Txt, 4}, {"PRPOTENCIA", Txt, 4}, {"PRCM3", Txt, 4},
    {"PRNUMEROSERIE", Txt, 9}, {"PRCOMBUSTIVEL", Txt, 8}, {"PRNUMEROMOTOR", Txt, 21}, {"PRCMKG", Txt, 9},
    {"PRDISTANCIAEIXOS", Txt, 4}, {"PRANOMODELOFAB", Int}, {"PRANOFAB", Int}, {"PRTIPOPINTURA", Txt, 1},
    {"PRTIPOVEICULO", Int}, {"PRESPECIEVEICULO", Int}, {"PRVIN", Txt, 1}, {"PRCONDICAOVEICULO", Int},
    {"PRCODMARCAMODELONF", Int}, {"DATA_INCLUSAO", Dat}, {"DATA_MODIFICACAO", Dat}, {"UGMODIFICADO", Dat},
    {"PRDATADOCUMENTOVENDA", Dat},
};

// Kept by other routines (stock, production, average cost, components): never written by the mirror.
const QStringList naoGravados{"ESTOQUE", "QTDE_PRODUCAO", "PRCUSTOMEDIO", "CODIGOCOMPONENTE", "CODIGOTIPOCOMP",
                              "PRCUSTOMEDIOCONVERSAO"};

struct Rotulo {
    const char* campo;
    const char* rotulo;
    // Used for display and, on float fields, for editing too; an empty format leaves the default.
    const char* formato;
};
const Rotulo rotulos[] = {
    {"CODIGO", "Código", ""},
    {"DESCRICAO", "Descrição", ""},
    {"GRUPO", "Código do Grupo", ""},
    {"PCO_VENDA", "Preço de Venda", "###,###,##0.00##"},
    {"PCO_CUSTO", "Preço de Custo", "###,###,##0.00##"},
    {"ESTOQUE", "Estoque", "###,###,##0.00"},
    {"COM_FAB_S_FS", "Origem", ""},
    {"LOCALIZACAO", "Código do Local", ""},
    {"CLASSIFICACAO_FISCAL", "Classificação Fiscal", ""},
    {"NCCODIGO", "Código NCM", ""},
    {"TIPO_SUB_TRIB", "Tipo de Tributação", ""},
    {"PERCENTUAL_ICMS", "ICMS Venda", ""},
    {"OUTRO_CODIGO", "Código de Barra", ""},
    {"UNIDADE_MEDIDA", "Un. Med.", ""},
    {"PRGERANS", "Número de Série", ""},
    {"PNCODIGO", "Código Tipo", ""},
    {"ENCODIGO", "Código Modelo", ""},
    {"FOFABRICANTE", "Código do Fabricante", ""},
    {"PRLOCAL", "Filial", ""},
    {"PRINDORIGEM", "Indicador de Origem do Cadastro", ""},
    {"PRDATANOVOCUSTO", "Data Alteração Custo", "dd/mm/yy hh:nn:ss"},
    {"PRDATANOVOVENDA", "Data Alteração Venda", "dd/mm/yy hh:nn:ss"},
};

// Without a condition on purpose: the opening and the refresh each add their own where clause to
// this line.
const QStringList selecao{"select Prod.* from ACEC1101 Prod"};

// ---------------------------------------------------------------- display texts
struct Exibicao {
    const char* coluna;
    // Codes with a fixed text; they take precedence over the domain.
    std::vector<dmprod::ItemLista> itens;
    const char* dominio;   // the shared domain for codes outside the items (nullptr: "")
};

const std::vector<dmprod::ItemLista> simNao{{"S", "Sim"}, {"N", "Não"}};
const std::vector<dmprod::ItemLista> simNaoDescontinuado{{"S", "Sim"}, {"N", "Não"}, {"D", "Descontinuado"}};

// A row with no items must name a domain, because LigaExibicao passes it on without a test.
const std::vector<Exibicao> exibicoes{
    // "A" as the product search offers it
    {"COM_FAB_S_FS",
     {{"1", "1 - MATÉRIA PRIMA COMPRADA"}, {"2", "2 - PRODUTO ACABADO PRODUZIDO"}, {"3", "3 - MATÉRIA PRIMA PRODUZIDA"},
      {"4", "4 - PRODUTO ACABADO COMPRADO"}, {"5", "5 - CONTROLES FÍSICOS"}, {"6", "6 - OUTROS"}, {"7", "7 - SERVIÇO"},
      {"8", "8 - ATIVO IMOBILIZADO"}, {"9", "9 - EMBALAGEM"}, {"A", "A - PRODUTO EM PROCESSO"}},
     nullptr},
    {"TIPO_SUB_TRIB", {}, "TIPOTRIBUTO"},
    {"LISTA_PRECO", simNao, nullptr},
    {"PRCESTA", simNao, nullptr},
    {"PRPESADO", simNaoDescontinuado, nullptr},
    {"PRATIVO", simNaoDescontinuado, nullptr},
    {"PRGERANS", {{"O", "Obrigatório"}, {"Ú", "Único"}}, "SIMNAO"},
    {"PRORIGEMFISCAL", {}, "ORIGEMFISCAL"},
    {"PRTIPOGIRO", {{"A", "Alto"}, {"N", "Normal"}, {"B", "Baixo"}, {"S", "Sem Entrega"}}, nullptr},
    {"PRIMUNE", {}, "SIMNAO"},
    {"PRINVENTARIO", {}, "SIMNAO"},
    {"PRFRETEGRATIS", {}, "SIMNAO"},
    {"PRPRODUTOENCAIXAVEL", {}, "SIMNAO"},
    {"PRCERTIFICADO", {}, "SIMNAO"},
    {"PRFUNDAP", {{"I", "Inexistente"}}, "SIMNAO"},
    {"PRDESTAQUE", {{"B", "Banner Principal"}}, "SIMNAO"},
    {"PRVCTOINDETERMINADO", {{"V", "Variável"}}, "SIMNAO"},
    {"PRINTERNET",
     {{"S", "S - Site"}, {"M", "M - Mobile"}, {"T", "T - Site e Mobile"}, {"A", "A - Apenas Sob Encomenda"},
      {"N", "N - Não"}},
     nullptr},
    {"PRTIPOCONTROLE",
     {{"E", "E - Exército"}, {"P", "P - Polícia Federal"}, {"A", "A - Ambos"}, {"2", "2 - Polícia e Exército"},
      {"I", "I - IBAMA"}, {"S", "S - Visa"}, {"V", "V - Venda"}, {"N", "Nenhum"}, {"M", "M - Medicamento"}},
     nullptr},
    {"PRTIPOBARRAS", {{"E", "EAN"}, {"O", "Outro"}}, nullptr},
    {"PRCONDICAOVEICULO", {{"1", "1 - Acabado"}, {"2", "2 - Inacabado"}, {"3", "Semi-acabado"}}, nullptr},
    {"PRNSTIPOCONTROL", {{"1", "1-Lote"}, {"2", "2-Número de Série"}}, nullptr},
};

void LigaExibicao(db::Field& f, const Exibicao& e)
{
    // Three cases: no items uses the shared domain, no domain uses the list alone, and with both
    // the list is searched first and the domain answers for the rest.
    if (e.itens.empty()) {
        dmprod::DominioExibicao(f, e.dominio);
        return;
    }
    if (!e.dominio) {
        dmprod::ListaExibicao(f, e.itens);
        return;
    }
    // The handler runs long after this call, so it keeps its own copies of the list and the domain
    // name.
    const std::vector<dmprod::ItemLista> itens = e.itens;
    const QString dominio = e.dominio;
    // The display flag is ignored, so the text also replaces the code while the field is edited.
    f.OnGetText = [itens, dominio](db::Field& campo, QString& texto, bool) {
        const QString v = campo.AsString();
        // For PRGERANS, "O" is found here and gives "Obrigatório", while "S" is not in the list
        // and goes on to the SIMNAO domain.
        for (const dmprod::ItemLista& i : itens)
            if (v == QString::fromUtf8(i.codigo)) {
                texto = QString::fromUtf8(i.texto);
                return;
            }
        texto = RetornaSituacaoEquivalente(v, dominio);
    };
}

void ESTOQUEGetText(db::Field& f, QString& texto, bool exibicao)
{
    db::DataSet& ds = f.Owner();
    const QString cadastro = Param("PRCADASTRO");
    // This case is tested first and wins over the formats below: the text is then today's position
    // from the fiscal module and not the stored column. It is worked out each time the text is
    // asked for.
    if (Param("UGUTILIZAINTEGRA") == "S" && dmFiscal())
        texto = db::FormatFloat("###,###,###,###,##0.00",
                                dmFiscal()->PosicaoEstoquePassado(Texto(ds, "CODIGO"), QDate::currentDate(), true, {},
                                                                  false, false, false, {}));
    else if (cadastro == "E" || (cadastro == "6" && Texto(ds, "UNIDADE_MEDIDA") == "ML"))
        texto = db::FormatFloat("###,###,##0.000", f.AsFloat());
    else if (cadastro == "G")
        texto = db::FormatFloat("###,###,##0.0000", f.AsFloat());
    else
        texto = exibicao ? db::FormatFloat(f.DisplayFormat, f.AsFloat()) : f.AsString();
}

// "Caracteristica: " and the descriptions of the characteristics that created the product, by type order.
void CalculaDescricaoCaracteristica(TDmUG& m, db::DataSet& ds)
{
    // quTmp is a shared work query, so it is closed before and after use; a result another routine
    // still had open in it would be lost.
    db::Query& q = m.quTmp;
    q.Close();
    // Starts from the links whose created product is this one and reaches the type through the
    // characteristic. Sorting by the type's order, then by description, keeps the text the same
    // each time.
    q.SQL = QStringList{" select tp.tpordem, car.cardescricao ", " from ACEC11CP cp ",
                        " join augc11car car on car.carcodigo=cp.carcodigo ",
                        " join augc11ct tp on tp.tpcodigo=car.tpcodigo ",
                        " where cp.prcodigonovo=  " + StrToSQL(ds.FieldByName("CODIGO").AsString()), " order by 1,2 "};
    q.Open();
    // Each description is followed by four spaces: "Azul" and "M" give "Caracteristica: Azul    M
    // ". A product with no links keeps the bare prefix.
    QString texto = "Caracteristica: ";
    for (; !q.Eof(); q.Next())
        texto += q.Fields(1).AsString() + "    ";
    q.Close();
    ds.FieldByName("DescricaoCaracteristica").SetAsString(texto);
}

// ---------------------------------------------------------------- record rules
bool Editando(db::DataSet& ds) { return ds.State() == db::DataSetState::dsEdit; }

// One tag for all the steps of the save, so their log lines can be found together.
const QString tagAntesGravar = QStringLiteral("quprodutosCaractBeforePost");

// The hourglass while the save completes the codes, put back also on failure.
struct Ampulheta {
    // Qt keeps override cursors on a stack, so each one set has to be restored exactly once. Both
    // ends make the same test and do nothing without a widget application.
    Ampulheta()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Ampulheta()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
};

void NovoRegistro(db::DataSet& ds) { dmprod::ProdutoNovoRegistro(dmProdutos(), ds); }

// Step 7: a bar code another product has. Only the user's "Não" is reported as a repeated bar code; a
// failure of the look-up is reported as itself.
void VerificaCodigoBarrasRepetido(db::DataSet& ds)
{
    Log(tagAntesGravar, "Verificando se já possui código de Barras Cadastrado.");
    const QString barras = ds.FieldByName("OUTRO_CODIGO").AsString();
    // A blank bar code can be shared by many products, so it is not searched.
    if (barras.isEmpty() || Param("PRAPLICACAO") == "C")
        return;
    // With a PRLOCAL the search covers only that location, so the same bar code may exist in
    // another one without a question. Without it the whole table is searched.
    const QString local = ds.FieldByName("PRLOCAL").AsString();
    const QString sql = "select count(*) from ACEC1101 where OUTRO_CODIGO = :B and CODIGO <> :C" +
                        QString(local.isEmpty() ? "" : " and PRLOCAL = :L");
    // The parameter list follows the same test as the SQL: L is bound only when the text contains
    // it.
    const int n = local.isEmpty() ? Valor(sql, {{"B", barras}, {"C", ds.FieldByName("CODIGO").AsString()}}).toInt()
                                  : Valor(sql, {{"B", barras}, {"C", ds.FieldByName("CODIGO").AsString()}, {"L", local}})
                                        .toInt();
    // Any answer other than "Sim", including none, refuses the save.
    if (n > 0 && MostraPergunta("Já existe um produto cadastrado com esse Código de Barras! Tem certeza de que deseja continuar?",
                                {"Sim", "Não"}) != "Sim")
        dmprod::Recusa("Aviso: operação abortada.\rCódigo de Barras \"" + barras.trimmed() + "\" \r" +
                       "já existe no cadastro.");
}

// Step 8: the bar code and dates the save completes.
void CompletaCodigos(db::DataSet& ds)
{
    // Decides what fills a blank bar code. "G" uses the product code on each save, "S" uses it
    // only for a new product, and "E" builds an EAN-13 from it.
    const QString vazio = Param("PRBARRASVAZIO");
    db::Field& barras = ds.FieldByName("OUTRO_CODIGO");
    if (vazio == "G" && barras.DisplayText().trimmed().isEmpty())
        barras.SetAsString(ds.FieldByName("CODIGO").AsString());
    // Created here so that the cursor covers the queries below and goes back even when one of them
    // throws.
    Ampulheta ampulheta;
    ds.FieldByName("DATA_MODIFICACAO").SetAsDate(QDate::currentDate());
    const QString codigo = ds.FieldByName("CODIGO").AsString();
    if (dmprod::Inserindo(ds)) {
        // Only new rows are tested, because for an edited product the count would find the product
        // itself.
        if (Valor("select count(*) from ACEC1101 where CODIGO = :C", {{"C", codigo}}).toInt() > 0)
            dmprod::Recusa("Código do produto já cadastrado. Gravação abortada, para continuar selecione outro código.");
        // Code "7" is the service entry of the origin list; the other origins need an opening
        // balance before the product is stored.
        if (ds.FieldByName("COM_FAB_S_FS").AsString() != "7" && dmFiscal()) {
            dmFiscal()->VerificaBalancoInicialProduto(codigo);
            // the count reports its own failures and goes on; a product is never stored without it
            if (Valor("select count(*) from ACEM14IT where CODIGOPRODUTO = :C and SERIE = 'AC'", {{"C", codigo}}).toInt() == 0)
                throw db::EDatabaseError(QStringLiteral("Balanço inicial do produto ") + codigo + " não foi criado.");
        }
        // Requires a null field, so a text that is merely blank is left alone here.
        if (vazio == "S" && barras.IsNull())
            barras.SetAsString(codigo);
    }
    // Only the flag matters: it tells whether the whole code is a number, which an EAN needs.
    bool numero = false;
    codigo.toLongLong(&numero);
    // An EAN-13 has 12 digits and one check digit, so a code of 13 or more characters cannot be
    // its base.
    if (barras.AsString().trimmed().isEmpty() && vazio == "E" && barras.IsNull() && codigo.size() < 13 && numero) {
        // The code is first brought to 12 characters and the check digit is appended: 789123456789
        // has a weighted sum of 36 + 3 x 33 = 135, so the digit is 5 and the bar code
        // 7891234567895.
        const QString doze = RetornaZeroDireita(codigo, 12);
        barras.SetAsString(doze + DigitoVerificadoEAN13(doze));
    }
}

// Steps 1 to 14.
void PassosGuardados(db::DataSet& ds)
{
    auto t = [](const QString& texto) { Log(tagAntesGravar, texto); };
    // May be null while the product module is not loaded; the steps that need it then leave their
    // work out.
    TdmProdutos* p = dmProdutos();
    // Pre-registration: a product saved without a code gets a free one here, so the later check
    // for an empty code can pass.
    if (Param("PVCONTACOMISSAO") == "6" && ds.FieldByName("CODIGO").AsString().isEmpty()) {
        t("Parametro:PVCONTACOMISSAO = 6 - Pre Cadastro");
        // The upper limit has eleven nines, the largest number that fits the 11 characters of
        // CODIGO.
        ds.FieldByName("CODIGO").SetText(dmGlobal->CodigoCadastralDisponivel(
            "codigo", "acec1101", "00000000000", 99999999999LL, " Where codigo <> " + StrToSQL("999")));
        // A group that was already chosen is kept; only an empty one falls back to the
        // pre-registration group.
        if (ds.FieldByName("GRUPO").AsString().isEmpty())
            ds.FieldByName("GRUPO").SetAsString(
                Valor("select first 1 CODIGO from ACEC1201 where DESCRICAO = 'PRE-CADASTRO'").toString());
    }
    // Placed ahead of the tax and code steps, so they work on the row as this check leaves it.
    if (Param("PRAPLICACAO") == "C") {
        t("Parametro:PRAPLICACAO = C");
        dmprod::ProdutoVerificaCadastroConfiguravel(ds);
    }
    t("Verificando aliquota de ICMS");
    // Read once here and used again further down for the operations per state.
    const QString tributo = ds.FieldByName("TIPO_SUB_TRIB").AsString();
    // Types "F" and "I" are not expected to carry a sale rate, so a rate above 0 needs the user's
    // word. Only "Não" stops the save, and it does so without a further message.
    if ((tributo == "F" || tributo == "I") && ds.FieldByName("PERCENTUAL_ICMS").AsFloat() > 0 &&
        MostraPergunta("Tipo de substituição não possui ICMS de Venda. Deseja continuar?", {"Sim", "Não"}) == "Não")
        throw db::EAbort();
    t("Verificando se usa GENERATOR");
    if (p)
        p->ProdutoCorrenteVerificaGenerator(true);
    // The length test matters because contains is true for an empty string and for a run such as
    // "SD"; only a single letter of this list names a scheme.
    static const QString esquemas = "SDGBCKAE";
    const QString esquema = Param("PRGRUPOPREFIXO");
    // Only new products are formatted, so a stored product keeps its code. A Tag of 10 on the
    // CODIGO field also switches the formatting off.
    if (dmprod::Inserindo(ds) && ds.FieldByName("CODIGO").Tag != 10 && esquema.size() == 1 && esquemas.contains(esquema) &&
        p) {
        t("Formatando Código do Produto... Verificou se Grupo é prefixo do codigo do produto = True");
        // The product type comes from the current application row; without one the formatter gets
        // an empty text.
        const QString tipo =
            p->quProdAplic.Active() && !p->quProdAplic.IsEmpty() ? p->quProdAplic.FieldByName("PNCODIGO").AsString() : QString();
        // Replaces a code that was already typed, which is why it comes before the checks and
        // completions that read CODIGO.
        ds.FieldByName("CODIGO").SetText(p->FormataCodigoProdutoGrupo(
            ds.FieldByName("GRUPO").AsString(), ds.FieldByName("COD_EMB_COLECAO").AsString(),
            ds.FieldByName("PRLOCAL").AsString(), ds.FieldByName("FOFABRICANTE").AsString(), tipo,
            ds.FieldByName("PRORIGEMFISCAL").AsString()));
    }
    // Tested only now, after the steps that can still supply a code.
    if (ds.FieldByName("CODIGO").AsString().isEmpty())
        dmprod::Recusa("Código da caracteristica(produto filho) inválido.");
    // Looks at the bar code as the user left it, before the next step may fill it in.
    VerificaCodigoBarrasRepetido(ds);
    // Needs the final product code, since a blank bar code may be built from it.
    CompletaCodigos(ds);
    // Read again after the formatting, as the steps from here on write rows under this code.
    const QString codigo = ds.FieldByName("CODIGO").AsString();
    // Only a new product gets its similarity entry, under the code settled above.
    if (dmprod::Inserindo(ds) && Param("PRAPLICACAO") == "S" && p)
        p->InserirSimilaridadeProdutoNovo(codigo, ds.FieldByName("PRCODIGOFORNECEDOR").AsString(),
                                          ds.FieldByName("FOFABRICANTE").AsString(),
                                          ds.FieldByName("OUTRO_CODIGO").AsString(),
                                          ds.FieldByName("PRDESCRICAOCOMERCIAL").AsString(),
                                          ds.FieldByName("LBCODIGO").AsInteger());
    // With "I" or "Q" a new product also gets its price bands, again only when the product module
    // is there.
    const QString faixas = Param("PVDESCONTOPRCL");
    if (dmprod::Inserindo(ds) && (faixas == "I" || faixas == "Q") && p)
        p->InserirFaixaPrecoProduto(codigo);
    // Once the post is done the row is no longer in insert state, so the Tag carries the news to
    // DepoisGravar, which reads it for the log and sets it back to 0.
    if (dmprod::Inserindo(ds))
        ds.Tag = 9;
    const QString cadastro = Param("PRCADASTRO");
    if ((cadastro == "I" || cadastro == "F") && tributo == "F") {
        // Counts afresh at each call, because the window opened below may add the operations in
        // between.
        auto semOperacoes = [&] { return Valor("select count(*) from afvc09ou where prCodigo = :P", {{"P", codigo}}).toInt() == 0; };
        // The user gets one chance to enter the operations per state; if there are still none when
        // the window returns, the save is refused.
        if (semOperacoes()) {
            siblings::Call("Mor3Out70", "ShowJanelaOut", {QString("fmOperacaoProduto")});
            if (semOperacoes())
                dmprod::Recusa("Não foi possível salvar registro! Operações por UF não informadas.");
        }
    }
    if (Param("ATREMANUFATURA") == "P") {
        // The row is not stored yet, so the table still gives the old price. Both prices pass
        // through Trunc2Casas, so a difference it removes does not count as a change.
        const double gravado = Trunc2Casas(Valor("select pco_venda from ACEC1101 where Codigo = :P", {{"P", codigo}}).toDouble());
        if (gravado != Trunc2Casas(ds.FieldByName("PCO_VENDA").AsFloat()))
            parceiros::CtrAlteracaoPrecoProduto(codigo, ds.FieldByName("PCO_VENDA").AsFloat());
    }
    // The stock may have moved in the table while the product was being edited. The table's value
    // wins, and any answer other than "Sim" stops the save.
    if (Param("PVCONTACOMISSAO") == "X" && Editando(ds)) {
        const auto gravado = [&] { return Valor("select estoque from ACEC1101 where Codigo = :P", {{"P", codigo}}).toDouble(); };
        if (gravado() != ds.FieldByName("ESTOQUE").AsFloat()) {
            if (MostraPergunta("O produto no banco de dados está gravado com a Estoque diferente ao que está tentando salvar. Será mantido o Estoque do banco de dados, tem certeza de que deseja continuar? ",
                               {"Sim", "Não"}) != "Sim")
                throw db::EAbort();
            // Read once more, so a movement made while the question was open is included. The
            // mirror's update leaves ESTOQUE out, so this only brings the row in memory up to
            // date.
            ds.FieldByName("ESTOQUE").SetAsFloat(gravado());
        }
    }
}

void AntesGravar(db::DataSet& ds)
{
    TraceScope t(tagAntesGravar);
    // a step that fails for a reason of its own never lets the product be stored half-checked
    try {
        PassosGuardados(ds);
    } catch (const std::exception& e) {
        // A refusal or abort the user already knows of passes on unchanged. Any other failure is
        // logged and shown here and then turned into an abort, which stops the post without a
        // second message.
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("quprodutosCaractBeforePost", e);
        MostraAviso("Erro ao Gravar produto\r" + TratarExcecao(e));
        throw db::EAbort();
    }
    if (Editando(ds)) {
        // Marks the origin as edited once: 5 becomes 105 and stays 105 on later saves, because
        // only values below 99 are raised. A null counts as -1 and becomes 99, which is then kept
        // too.
        db::Field& origem = ds.FieldByName("PRINDORIGEM");
        const int v = origem.IsNull() ? -1 : origem.AsInteger();
        origem.SetAsInteger(v < 99 ? v + 100 : v);
    }
    // The type decides how the product is controlled, so what was typed in PRGERANS is replaced.
    if (Param("GPGERANS") == "T" && ds.FieldByName("PNCODIGO").AsInteger() > 0)
        ds.FieldByName("PRGERANS").SetValue(
            Valor("select PNGERALOTE from ACEC17PN where pncodigo = :T", {{"T", ds.FieldByName("PNCODIGO").AsInteger()}}));
    TdmProdutos* p = dmProdutos();
    const QString codigo = ds.FieldByName("CODIGO").AsString();
    const QString fornecedor = Texto(ds, "COD_FORNECEDOR");
    // Adds the link between product and supplier only when both the supplier and its own product
    // code are filled in, the supplier is not marked "N", and no link exists yet. The field tests
    // come first, so the queries run only when they can matter.
    if (p && !fornecedor.isEmpty() && !Texto(ds, "PRCODIGOFORNECEDOR").isEmpty() &&
        Valor("select FORELACAOPRODUTO from AUGC0501 WHERE FCOD = :F", {{"F", fornecedor}}).toString().trimmed() != "N" &&
        p->ExisteRelacaoProdutoFornecedor(codigo, fornecedor) < 1) {
        // The dataset must be open before a row can be appended; if it already is, its present
        // contents are left alone.
        if (!p->quProdXForn.Active())
            p->CarregaProdutoXFornecedor(codigo, fornecedor, {});
        p->quProdXForn.Tag = 0;
        p->quProdXForn.Append();
        p->quProdXForn.FieldByName("PRODUTO").SetAsString(codigo);
        p->quProdXForn.FieldByName("FORNECEDOR").SetAsString(fornecedor);
        p->quProdXForn.FieldByName("FICODIGOFORNECEDOR").SetAsString(ds.FieldByName("PRCODIGOFORNECEDOR").AsString());
        // Posted before the product itself, from inside the product's own save.
        p->quProdXForn.Post();
    }
    // Stamped after all the checks, so a refused save does not touch it.
    ds.FieldByName("UGMODIFICADO").SetAsDateTime(QDateTime::currentDateTime());
    // The hook comes last and sees the row as it will be stored.
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void DepoisGravar(db::DataSet& ds)
{
    // Runs before the commit-retain, so it still sees the save uncommitted.
    DrvDevVerificarEvento(ds, "AFTERPOST");
    dmprod::CommitRetem();
    const QString codigo = ds.FieldByName("CODIGO").AsString();
    const QString cadastro = Param("PRCADASTRO");
    // The log speaks of a change by default; the branch below rewrites it for a product the save
    // marked as new.
    QString acao = "Alterou Prod." + codigo;
    QString observacao;
    // The requester is asked for only in the product window and with these two settings. Otherwise
    // the log notes the sale and cost prices instead.
    if ((cadastro == "S" || cadastro == "I") && NomeJanelaAtiva() == "fmProduto") {
        // The user's own name is put in first, so it is the starting value of the prompt and the
        // requester when it is left as it is.
        sAuxiliarGeral = IbUserName;
        Seleciona1Texto("Controle de alteração", "Informe o usuário solicitante da alteração/inserção do produto:",
                        sAuxiliarGeral);
        // The Tag was set to 9 in PassosGuardados while the row was still in insert state.
        if (ds.Tag == 9)
            acao = "Inseriu Prod." + codigo;
        observacao = "Solicitante " + sAuxiliarGeral;
    } else {
        observacao = " Pco Venda/Custo :" + ds.FieldByName("PCO_VENDA").DisplayText() + "/" +
                     ds.FieldByName("PCO_CUSTO").DisplayText();
    }
    dmGlobal->GravaLogComChave(IbUserName, acao, observacao, "ACEC1101", QDate::currentDate(), QTime::currentTime(),
                               codigo);
    // The flag exists both globally and in the fiscal module, and either one marks a new product.
    // Both are cleared below, so the next save does not repeat the work.
    const bool novo = bProdutoNovoCorrente || (dmFiscal() && dmFiscal()->bProdutoNovoCorrente);
    if (novo) {
        bProdutoNovoCorrente = false;
        if (dmFiscal()) {
            dmFiscal()->bProdutoNovoCorrente = false;
            // The mirror does not write ESTOQUE, so the stock of a new product is worked out and
            // stored by a separate update.
            rAuxiliarGeral = dmFiscal()->PosicaoEstoque(codigo);
            dmGlobal->UpdateCampoValor("acec1101", "estoque", rAuxiliarGeral, "where codigo= " + StrToSQL(codigo));
        }
    }
    // Has to follow the update above, so that the row shows the stock and the other values as the
    // table now holds them.
    ds.Refresh();
    if (dmProdutos())
        dmProdutos()->InserirFornecedorPreferencialProduto(codigo, ds.FieldByName("COD_FORNECEDOR").AsString());
    // Cleared at the end, after the log has used it, so that the next save of an edited product is
    // not taken for a new one.
    ds.Tag = 0;
}

void AntesExcluir(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFOREDELETE");
    // The password is asked for before anything is prepared; without it the delete ends with
    // nothing else changed.
    if (!VerificaValidadeSenha(dmGlobal->ParamEmpresa("SENHAEXCLUSAOPRODUTO"), "Senha de Exclusão de Produtos"))
        throw db::EAbort();
    const QString codigo = ds.FieldByName("CODIGO").AsString();
    // The row cannot be read after the delete, so its code and description are kept now for the
    // log.
    sCodigoExcluido = codigo + "/" + ds.FieldByName("DESCRICAO").AsString();
    // No result is looked at, so this call can hold back the delete only by throwing.
    if (dmProdutos())
        dmProdutos()->VerificaMovimentoProdutoAntesExcluir(codigo);
    dmGlobal->MontaChavePrimariaExcluida(sAuxiliarExclusao, ds);
    // Overwrites what the call above put in the variable with the plain code, which DepoisExcluir
    // needs for its conditions.
    sAuxiliarExclusao = codigo;
}

void DepoisExcluir(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    // Uses the code and description kept by AntesExcluir.
    dmGlobal->GravaLog(IbUserName, "Deletou Produto", "Cód./Nome:" + sCodigoExcluido, "ACEC1101", QDate::currentDate(),
                       QTime::currentTime());
    // Quoted once for all the conditions below. If the variable were changed between the two
    // handlers, the rows of another product would be deleted.
    const QString p = StrToSQL(sAuxiliarExclusao);
    // The dependent rows go only after the product itself has been deleted, so a refused delete
    // leaves them in place.
    dmGlobal->DeletaRegistrosCommit("AUGC50NS", " where PRCODIGO = " + p + " or CMCODIGO = " + p);
    // Only the entries with sequence 0 and 2 are removed, under the "P" identifier; the code alone
    // would not be enough to tell them apart.
    dmGlobal->DeletaRegistrosCommit("AUGC70OB", " where OBID = 'P'  and OBCODIGO = " + p + " and OBSEQUENCIA = 0 ");
    dmGlobal->DeletaRegistrosCommit("AUGC70OB", " where OBID = 'P'  and OBCODIGO = " + p + " and OBSEQUENCIA = 2 ");
    dmGlobal->DeletaRegistrosCommit("ACEC11PD", " where PRCODIGO = " + p);
    // Removes the links that made this product out of characteristics. Links in which it appears
    // as PRCODIGO are not matched.
    dmGlobal->DeletaRegistrosCommit("ACEC11CP", " where PRCODIGONOVO = " + p);
    // Records the deleted key last, once the clean-up has gone through.
    dmGlobal->GravaChavePrimariaExcluida(sAuxiliarExclusao, "ACEC1101");
}

void DepoisRolar(db::DataSet& ds)
{
    TraceScope t(ds.Name + "AfterScroll");
    const QString codigo = ds.FieldByName("CODIGO").AsString();
    TdmProdutos* p = dmProdutos();
    // These look-ups fill lists of the product window, so scrolling with another window active
    // does without their queries.
    if (NomeJanelaAtiva() == "fmProduto") {
        const QString fabricante = Texto(ds, "FOFABRICANTE");
        if (!fabricante.isEmpty() && dmParceiros)
            dmParceiros->CarregaLinhaFornecedor(fabricante, false);
        // The applications are loaded only if the window has the model box and the box is not in
        // the inclusion group.
        QWidget* modelo = ComponenteJanelaAtiva("dblcAplicModelo");
        if (p && modelo && !(modelo->parentWidget() && modelo->parentWidget()->objectName() == "gbAplicacaoInclusao"))
            p->CarregaProdutoAplicacao(codigo);
        if (Param("PRAPLICACAO") == "C") {
            // The type narrows the manufacturers, and type and manufacturer together narrow the
            // models.
            const int tipo = ds.FieldByName("PNCODIGO").AsInteger();
            CarregaFabricantesTipo(tipo);
            CarregaModelosTipoFabricante(tipo, fabricante);
            siblings::Call("Mor3Out70", "CarregaNumerosSerieProduto",
                           {codigo, QString(), QString(), QString("quNSProduto"), QString()});
        }
        const QString cadastro = Param("PRCADASTRO");
        // A row without a code, such as a new one, is looked up as "###", so the call does not
        // receive an empty code.
        if (cadastro == "X" && p)
            p->CarregaProdutoFaixa({}, codigo.trimmed().isEmpty() ? QString("###") : codigo, {});
        if (cadastro == "B" && p)
            CarregaGrupo({}, ds.FieldByName("GRUPO").AsString(), p->quPesqGrupo, {});
    }
    // Outside the window test above, so the description is loaded whichever window is active.
    if (Param("UGINTERNET") == "S" && p)
        p->CarregarDescricaoManual(codigo);
    // Runs after the related data has been loaded, so the hook can use it.
    DrvDevVerificarEvento(ds, "AFTERSCROLL");
}

// ---------------------------------------------------------------- field handlers
void LigaCampos(TDmUG& m, db::Query& q)
{
    // Attaches a change handler by column name; the fields must already have been added.
    auto liga = [&q](const char* campo, std::function<void(db::Field&)> mudou) { q.FieldByName(campo).OnChange = std::move(mudou); };
    liga("GRUPO", dmprod::ProdutoGRUPOChange);
    // A change to either price stamps the same date of the new sale price.
    for (const char* c : {"PCO_VENDA", "PRPRECOPROMOCIONAL"})
        liga(c, [](db::Field& f) { f.Owner().FieldByName("PRDATANOVOVENDA").SetAsDateTime(QDateTime::currentDateTime()); });
    // The full cost rule needs the product module; without it the date of the new cost is still
    // stamped.
    liga("PCO_CUSTO", [](db::Field& f) {
        if (dmProdutos())
            dmprod::ProdutoPCO_CUSTOChange(*dmProdutos(), f);
        else
            f.Owner().FieldByName("PRDATANOVOCUSTO").SetAsDateTime(QDateTime::currentDateTime());
    });
    // There is no fallback here: without the product module the change has no further effect.
    liga("PRCODIGOFORNECEDOR", [](db::Field& f) {
        if (dmProdutos())
            dmprod::ProdutoPRCODIGOFORNECEDORChange(*dmProdutos(), f);
    });
    // A blank manufacturer is skipped, so the lines loaded before stay as they are.
    liga("FOFABRICANTE", [](db::Field& f) {
        if (!f.AsString().trimmed().isEmpty() && dmParceiros)
            dmParceiros->CarregaLinhaFornecedor(f.AsString().trimmed(), false);
    });
    liga("LOCALIZACAO", dmprod::ProdutoLOCALIZACAOChange);
    liga("CLASSIFICACAO_FISCAL", dmprod::ProdutoCLASSIFICACAO_FISCALChange);
    liga("PRDESCRICAOCOMERCIAL", dmprod::ProdutoPRDESCRICAOCOMERCIALChange);
    // With setting "C" the group list is narrowed to the chosen type; a blank type leaves the list
    // as it was.
    q.FieldByName("PNCODIGO").OnValidate = [](db::Field& tipo) {
        if (Param("PRCADASTRO") == "C" && !tipo.AsString().trimmed().isEmpty() && dmProdutos())
            CarregaGrupo({}, {}, dmProdutos()->quGrupo, " and Gru.PNCODIGO = " + QString::number(tipo.AsInteger()));
    };
    // Typed text is stored in capitals: "ab1" becomes "AB1".
    for (const char* c : {"CODIGO", "PRCODIGOFORNECEDOR", "PRFUNDAP"})
        q.FieldByName(c).OnSetText = [](db::Field& f, const QString& t) { f.SetAsString(t.toUpper()); };
    q.FieldByName("PRNSTIPOCONTROL").OnSetText = [](db::Field& f, const QString& t) {
        bool ok = false;
        // The user picks the displayed text, so the number is read back from before the dash:
        // "2-Número de Série" gives 2. Text without a dash, or with no number in front of it,
        // gives 0.
        const int n = t.trimmed().contains('-') ? t.trimmed().section('-', 0, 0).trimmed().toInt(&ok) : 0;
        f.SetAsInteger(ok ? n : 0);
    };
    // The display texts depend only on the table above, so a further column needs just a new row
    // there.
    for (const Exibicao& e : exibicoes)
        LigaExibicao(q.FieldByName(e.coluna), e);
    q.FieldByName("PRINTEGRAPDV").OnGetText = [](db::Field& f, QString& texto, bool) {
        // Lower case and surrounding blanks are tolerated; any value besides S and N is shown as
        // blank.
        const QString v = f.AsString().trimmed().toUpper();
        texto = v == "S" ? QStringLiteral("Sim") : v == "N" ? QStringLiteral("Não") : QString();
    };
    q.FieldByName("ESTOQUE").OnGetText = ESTOQUEGetText;
    // Holds a reference to the module, whose quTmp it uses, so DesligarProdutosCaract has to
    // remove it before the module goes.
    q.OnCalcFields = [&m](db::DataSet& ds) { CalculaDescricaoCaracteristica(m, ds); };
}

} // namespace espelho

// ---------------------------------------------------------------- the module's part
void TDmUG::CarregarProdutoCaract(const QString& codigo)
{
    using namespace espelho;
    TraceScope t("[TDmUG.CarregarProdutoCaract]");
    db::Query& q = quProdutosCaract;
    try {
        // Closed before the statement is replaced, since the SQL belongs to the result that is
        // open.
        q.Close();
        // Replaces the whole statement set up by LigarProdutosCaract. The columns stay the same,
        // so the fields and the update object still fit; an unknown code gives an empty dataset.
        q.SQL = QStringList{"Select Prod.* from acec1101 Prod Where Prod.codigo=" + StrToSQL(codigo)};
        TraceSQL(t, q);
        q.Open();
    } catch (const std::exception& e) {
        // The statement is logged with its parameters. The error is shown but not passed on, so a
        // caller has to look at whether the dataset is open.
        TratarExcecaoBanco("TDmUG.CarregarProdutoCaract", e, GetSQLtextComParametros(q, true));
        MostraAviso("Erro ao carregar produto " + TratarExcecao(e));
        if (q.Active())
            q.Close();
    }
}

namespace dmug {

void LigarProdutosCaract(TDmUG& m)
{
    using namespace espelho;
    db::Query& q = m.quProdutosCaract;
    q.SQL = selecao;
    // No product has a null code, so the first opening gives the structure without rows, ready for
    // an insert.
    q.SQL << "where Prod.codigo is null";
    QStringList colunas, valores, atribuicoes;
    // One pass builds the fields and the three lists for the SQL, so columns and parameters stay
    // in step. A column in naoGravados becomes a field but appears in neither the insert nor the
    // update.
    for (const CampoEspelho& c : campos) {
        q.AddField(c.nome, c.tipo, c.tamanho);
        if (naoGravados.contains(c.nome))
            continue;
        colunas << c.nome;
        valores << QString(":") + c.nome;
        // Both marks are replaced by the name: DESCRICAO gives "DESCRICAO = :DESCRICAO".
        atribuicoes << QString("%1 = :%1").arg(c.nome);
    }
    q.FieldByName("CODIGO").Required = true;
    for (const Rotulo& r : rotulos) {
        db::Field& f = q.FieldByName(r.campo);
        f.DisplayLabel = QString::fromUtf8(r.rotulo);
        f.DisplayFormat = r.formato;
        // Dates keep their default for editing; their format applies to display only.
        if (f.DataType == db::FieldType::ftFloat)
            f.EditFormat = r.formato;
    }
    // The loop has just given ESTOQUE an edit format, so this has to come after it.
    q.FieldByName("ESTOQUE").EditFormat.clear();
    // The 1 in the mask keeps the dots in the stored text: "1234.56.78" takes 10 of the 15
    // characters.
    q.FieldByName("NCCODIGO").EditMask = "9999.99.99;1;_";
    // Added apart from the table because it is calculated: it exists only in memory and must not
    // reach the SQL lists.
    q.AddField("DescricaoCaracteristica", espelho::Txt, 100, db::FieldKind::fkCalculated);
    db::UpdateSQL& u = m.usProdutosCaract;
    u.InsertSQL = {"insert into ACEC1101 (" + colunas.join(", ") + ")", "values (" + valores.join(", ") + ")"};
    // CODIGO is itself among the written columns, so the row is found by the code it had when it
    // was read.
    u.ModifySQL = {"update ACEC1101 set " + atribuicoes.join(", "), "where CODIGO = :OLD_CODIGO"};
    u.DeleteSQL = {"delete from ACEC1101", "where CODIGO = :OLD_CODIGO"};
    u.RefreshSQL = selecao;
    // The refresh searches by the current code, so it also finds the row after the code was
    // changed.
    u.RefreshSQL << "where Prod.CODIGO = :CODIGO";
    // The query keeps a pointer to the module's own update object, so both have to live equally
    // long.
    q.UpdateObject = &u;

    dmprod::LigarTraceAbertura(q);
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
    q.OnNewRecord = NovoRegistro;
    q.BeforePost = AntesGravar;
    q.AfterPost = DepoisGravar;
    // a cancel takes back this record's edit alone: the main transaction also holds other windows' pending
    // work (discount rows, referenced documents, deleted lines and cities)
    q.AfterCancel = nullptr;
    q.BeforeDelete = AntesExcluir;
    q.AfterDelete = DepoisExcluir;
    q.AfterScroll = DepoisRolar;
    // Comes after the fields were added, since it looks each of them up by name.
    LigaCampos(m, q);
}

void DesligarProdutosCaract(TDmUG& m)
{
    using namespace espelho;
    db::Query& q = m.quProdutosCaract;
    // Closing the query or moving in it during shutdown must not call rules that reach for other
    // modules.
    q.BeforeOpen = q.AfterOpen = q.BeforeClose = q.AfterScroll = q.OnCalcFields = nullptr;
    q.OnNewRecord = q.BeforePost = q.AfterPost = q.BeforeDelete = q.AfterDelete = nullptr;
    // Goes through all the fields by position, so a handler added later to another column is
    // removed as well.
    for (int i = 0; i < q.FieldCount(); ++i) {
        q.Fields(i).OnChange = nullptr;
        q.Fields(i).OnValidate = nullptr;
    }
}

} // namespace dmug
