/*
 * Prints one fiscal document on a configurable form. Static tables build a one-row header query,
 * and a report template takes its fields from that query and from the items query. The constructor
 * wires the events, AbrirDocumento must then open the data, and Preparar, Visualizar or Imprimir
 * runs the report. Each run first reloads the layout and fills the memos in the before-print step;
 * every element then gets its text from legendas_, memos_ or its own field, in that order, and a
 * rule in impressao_ may replace it. Continued forms add a mask that hides footer values until the
 * last page.
 */
#include "printing/uNotaFiscalImpressao.h"
#include "core/uChaves.h"
#include "printing/uNotaFiscalImpressaoInterno.h"
#include "printing/uNotaFiscalLayout.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Field.h"
#include "platform/report/Template.h"
#include "reports/uVisualizadorRelatorio.h"
#include "shared/uGlobal.h"
#include "ui_uNotaFiscalImpressao.h"
#include <QDate>
#include <QLocale>

using nfimp::F;
using nfimp::Vazio;

namespace {

// The document header: every table the report reads, joined to the document, with the report's aliases.
struct nfiJuncaoNotaFiscal {
    const char* alias;
    const char* tabela;
    // Empty for the driving table, which goes bare after "from"; any other text becomes the "on"
    // condition of a left join.
    const char* juncao;
    // The names after "as" are the field names that T() and N() ask for, so renaming one here
    // means changing its readers too.
    const char* colunas;
};
// Order matters: the joins are written in this sequence and a condition may use only aliases above
// it. Rep, Ent and Redes depend on Ped, so Ped stays before them. As all are left joins, a
// document without an order or a carrier still gives its row, with those columns null.
const nfiJuncaoNotaFiscal nfikJuncoesNotaFiscal[] = {
    {"Mov", "ACEM1401", "",
     "Mov.DOCUMENTO, Mov.DATA, Mov.DATA_SAIDA, Mov.HORA_SAIDA, Mov.LOCAL_DOC, Mov.OPERACAO_DOC, Mov.COD_CLI, "
     "Mov.ENTRADA_SAIDA, Mov.TOTAL_DOC, Mov.BCI, Mov.TOTAL_ICMS, Mov.ICMS_SUBST, Mov.SUBST_TRIB, Mov.TOTAL_PRODUTOS, "
     "Mov.TOTAL_IPI, Mov.FRETE, Mov.VALOR_SEGURO, Mov.DESPESAS, Mov.DESCONTO_GERAL, Mov.QTDE_VOLUMES, Mov.ESPECIE, "
     "Mov.MARCA, Mov.VOLUME, Mov.PESO_BRUTO, Mov.PESO_LIQ, Mov.FRETE1_2, Mov.OBSERVACAO_NF, Mov.VENDEDOR_DOC, "
     "Mov.COD_PEDIDO, Mov.DATA_BALANCO, Mov.MEPLACAESTADO, Mov.ORDEM_COMPRA, Mov.ACCODIGO, Mov.SERIE_DOC, "
     "Mov.METOTALISSQN, Mov.MEBASEISSQN, Mov.MEVALORSERVICO, Mov.MEVALORCOFINS, Mov.MEVALORINSS, Mov.MEVALORIR, "
     "Mov.MEVALORCSLL, Mov.MEVALORPIS, Mov.MEFUNRURAL, Mov.MGCODIGOCORPO, Mov.TAB_VENC, Mov.MEMODO, "
     "Mov.MEIESUBSTITUTO, Mov.ANCODIGOENTREGA, Mov.MEMSGBCICMS, Mov.MEMSGBCIPI, Mov.MEMSGBCIST, Mov.MEMSGDEVOLUCAO, "
     "Mov.MEMSGVALORICMS, Mov.MEMSGVALORIPI, Mov.MEMSGVALORST, Mov.MEVALORTOTALIMPOSTOS, Mov.MEVALORDESONERACAO, "
     "Mov.MEVALORIBPTFED, Mov.MEVALORIBPTEST, Mov.MEVALORIBPTMUN, Mov.COD_MENSAGEM, Mov.TRANSPORTADORA"},
    {"Ped", "AVEC8501", "Ped.NUMERO_PEDIDO = Mov.COD_PEDIDO",
     "Ped.CODIGO_ENTREGA, Ped.FOCODIGOREDESPACHO, Ped.COD_REPRES, Ped.VECOMPRADOR, Ped.VEOBSERVACAOOC, Ped.AOCODIGO, "
     "Ped.OPERADOR, Ped.NUMERO_O_COM, Ped.VEREDESPACHOTIPO, Ped.MGCODIGO as MSGPEDIDO"},
    {"Rep", "AUGC0501", "Rep.FCOD = Ped.COD_REPRES", "Rep.FNOME_FANTASIA as REPNOME"},
    {"Cli", "AUGC0301", "Cli.CODIGO_CLIENTE = Mov.COD_CLI",
     "Cli.NOME as CLINOME, Cli.CLSOBRENOME as CLISOBRENOME, Cli.ENDERECO as CLIENDERECO, Cli.BAIRRO as CLIBAIRRO, "
     "Cli.CEP as CLICEP, Cli.CIDADE as CLICIDADE, Cli.TELEFONE1 as CLITELEFONE, Cli.CGC_CNPJ as CLICNPJ, "
     "Cli.ESTADO as CLIESTADO, Cli.CLIE as CLIINSCRICAOESTADUAL, Cli.ENDERECO_ENTREGA, "
     "Cli.BAIRRO_ENTREGA, Cli.CEP_ENTREGA, Cli.CIDADE_ENTREGA, Cli.ESTADO_ENTREGA, Cli.CLENTREGACOMPLEMENTO, "
     "Cli.CLENTREGANUMERO, Cli.COBRANCA, Cli.ENDERECO_COBRANCA, Cli.BAIRRO_COBRANCA, Cli.CEP_COBRANCA, "
     "Cli.CIDADE_COBRANCA, Cli.ESTADO_COBRANCA, Cli.TIPO_PAGAMENTO, Cli.RCCODIGO as CLICIDADECODIGO, "
     "Cli.NOME_FANTASIA, Cli.INSCRICAO_MUNICIPAL, Cli.OBSERVACAO as OBSERVACAO_CLIENTE, "
     "Cli.FOCODIGO as CODIGOCLIENTEFORNECEDOR, Cli.CLSUFRAMA, Cli.CLINSCRICAOGP"},
    {"Ent", "AUGC0301", "Ent.CODIGO_CLIENTE = Ped.CODIGO_ENTREGA",
     "Ent.NOME as ENTNOME, Ent.ENDERECO as ENTENDERECO, Ent.BAIRRO as ENTBAIRRO, Ent.CEP as ENTCEP, "
     "Ent.CIDADE as ENTCIDADE, Ent.ESTADO as ENTESTADO, Ent.CGC_CNPJ as ENTCNPJ, Ent.CLIE as ENTINSCEST"},
    {"Forn", "AUGC0501", "Forn.FCOD = Mov.COD_CLI",
     "Forn.FNOME as FORNNOME, Forn.FENDERECO as FORNENDERECO, Forn.FBAIRRO as FORNBAIRRO, Forn.FCEP as FORNCEP, "
     "Forn.FCIDADE as FORNCIDADE, Forn.FUF as FORNESTADO, Forn.FCNPJ_CIC as FORNCNPJ, Forn.FFONE1 as FORNTELEFONE, "
     "Forn.FIE as FORNINSCRICAOESTADUAL, Forn.RCCODIGO as FORNCIDADECODIGO"},
    {"Vendedor", "AUGC0501", "Vendedor.FCOD = Mov.VENDEDOR_DOC",
     "Vendedor.FNOME as NOMEVENDEDOR, Vendedor.FNOME_FANTASIA as NOMEFANTASIAVENDEDOR"},
    {"Tv", "AFVT0101", "Tv.CODIGO = Mov.TAB_VENC",
     "Tv.DESCRICAO, Tv.BCCODIGO, Tv.MENSAGEM as MENSAGEMTABVENC, Tv.MGCODIGO"},
    {"Oper", "AFVC0901", "Oper.COD_OP = Mov.OPERACAO_DOC",
     "Oper.COD_NATUREZA, Oper.DESC_NATUREZA, Oper.DESC_OP_NF, Oper.TIPO_OP, Oper.MENS_ICMS_0, Oper.MENS_NF, "
     "Oper.ICMS as OPERACAOICMS, Oper.ASSUME_ICMS_SN, Oper.PERC_CALC, Oper.VAL_ITEM_IPI, Oper.COD_TRIB, "
     "Oper.OFCSOSN, Oper.OFORIGEM, Oper.OFMENSAGEMITEM, Oper.OFISSQN, Oper.OFCALCCOFINS, Oper.OFCALCINSS, "
     "Oper.OFCALCIRRF, Oper.OFCALCISSQN, Oper.OFCALCCSLL, Oper.OFCALCPIS, Oper.OFICMSZERO, Oper.OFCUPOMFISCAL, "
     "Oper.OFICMSCREDITO, Oper.OFPERMITEICMSCREDITO, Oper.FUNRURAL, Oper.OFTRIANGULAR"},
    {"OpSrv", "AFVC0901", "OpSrv.COD_OP = Mov.OFCODIGOSERVICO",
     "OpSrv.COD_NATUREZA as SRVCFOP, OpSrv.DESC_NATUREZA as SRVCFOPDESCRICAO"},
    {"Trans", "AUGC0501", "Trans.FCOD = Mov.TRANSPORTADORA",
     "Trans.FCOD, Trans.FNOME, Trans.FFONE1, Trans.FENDERECO, Trans.FCIDADE, Trans.FUF, Trans.FIE, Trans.FCNPJ_CIC"},
    {"Redes", "AUGC0501", "Redes.FCOD = Ped.FOCODIGOREDESPACHO",
     "Redes.FNOME as REDESNOME, Redes.FENDERECO as REDESENDERECO, Redes.FBAIRRO as REDESBAIRRO, "
     "Redes.FCEP as REDESCEP, Redes.FCIDADE as REDESCIDADE, Redes.FUF as REDESESTADO, Redes.FIE as REDESIE, "
     "Redes.FCNPJ_CIC as REDESCNPJ"},
    {"Msg", "ALFC2601", "Msg.CODIGO = Mov.COD_MENSAGEM",
     "Msg.DESCRICAO as MENSAGEM0, Msg.MENSAGEM_1 as MENSAGEM1, Msg.MENSAGEM_2 as MENSAGEM2, "
     "Msg.MENSAGEM_3 as MENSAGEM3, Msg.MGTEXTO as MENSAGEM4"},
    {"AssCont", "AATC05AC", "AssCont.ACCODIGO = Mov.ACCODIGO", "AssCont.ACNUMEROCONTRATO"},
};

// Builds the header statement from the table above. The where clause names the document's five key
// columns, since the number alone does not identify a document: series, customer or supplier,
// operation and branch take part too.
QString nfiSQLNotaFiscal()
{
    QStringList colunas, tabelas;
    for (const nfiJuncaoNotaFiscal& j : nfikJuncoesNotaFiscal) {
        colunas << j.colunas;
        // The leading blank belongs to the join text because the pieces are glued with no
        // separator. The Rep entry gives " left join AUGC0501 Rep on Rep.FCOD = Ped.COD_REPRES",
        // while Mov gives just "ACEM1401 Mov".
        tabelas << (*j.juncao ? QString(" left join %1 %2 on %3").arg(j.tabela, j.alias, j.juncao)
                              : QString("%1 %2").arg(j.tabela, j.alias));
    }
    return "select " + colunas.join(", ") + " from " + tabelas.join("") +
           " where Mov.SERIE_DOC = :Serie_Doc and Mov.DOCUMENTO = :Documento and Mov.LOCAL_DOC = :Local_Doc and "
           "Mov.COD_CLI = :Cod_Cli and Mov.OPERACAO_DOC = :Operacao_Doc";
}

// The recipient-or-sender block: the customer's columns on an exit, the supplier's on an entry.
struct nfiCampoDesRem {
    const char* campo;
    const char* cliente;
    // May be empty when suppliers have no such column, as for DESREMINSMUN; the field is then
    // blank on an entry.
    const char* fornecedor;
};
// Drives both the declaration of the calculated fields and their filling, so a new line here is
// enough to add one. DESREMCODIGO and DESREMNOME are absent because their values are not a plain
// copy of one column.
const nfiCampoDesRem nfikCamposDesRem[] = {
    {"DESREMEND", "CLIENDERECO", "FORNENDERECO"},     {"DESREMCIDADE", "CLICIDADE", "FORNCIDADE"},
    {"DESREMCNPJ", "CLICNPJ", "FORNCNPJ"},            {"DESREMINSEST", "CLIINSCRICAOESTADUAL", "FORNINSCRICAOESTADUAL"},
    {"DESREMTELEFONE", "CLITELEFONE", "FORNTELEFONE"}, {"DESREMBAIRRO", "CLIBAIRRO", "FORNBAIRRO"},
    {"DESREMESTADO", "CLIESTADO", "FORNESTADO"},      {"DESREMCEP", "CLICEP", "FORNCEP"},
    {"DESREMINSMUN", "INSCRICAO_MUNICIPAL", ""},
};

// The company's fields of the header, by the column of the company record.
struct nfiCampoEmpresa {
    const char* elemento;
    const char* coluna;
};
// Element names are written as in the template; LigaEventos lowers them, as the keys of impressao_
// are in lower case.
const nfiCampoEmpresa nfikCamposEmpresa[] = {
    {"qrteEmpRazao", "NOME"}, {"qrteEmpEndereco", "ENDERECO"}, {"qrteEmpCEP", "CEP"}, {"qrteEmpCNPJ", "CICCGC"},
    {"qrteEmpIE", "INSC_EST"}, {"qrteEmpFone", "FONE"}, {"qrteEmpEMAIL", "EMAIL"}, {"qrteEmpHTTP", "HTTP"},
    {"qrteEmpCidade", "CIDADE"}, {"qrteEmpEstado", "ESTADO"}, {"qrteEmpBairro", "BAIRRO"},
};

// %1 takes the column expression from the layout, which may use the aliases Doc, Cli and Fornec.
// The placeholders are positional, so Chave() must give its values in this same order: document,
// series, customer, operation, branch.
const char* const nfikSQLCampoPersonalizado =
    "select %1 from ACEM1401 Doc left join AUGC0301 Cli on Doc.Cod_Cli=Cli.Codigo_Cliente left join AUGC0501 Fornec "
    "on Doc.Cod_Cli=Fornec.FCod where Doc.DOCUMENTO = ? and Doc.SERIE_DOC = ? and Doc.COD_CLI = ? and "
    "Doc.OPERACAO_DOC = ? and Doc.LOCAL_DOC = ?";
// The custom-field text is no complete statement until %1 is filled, so it is listed with
// Doc.TOTAL_DOC as its column.
const RegistroInstrucoes nfikInstrucoesNotaFiscalImpressao{
    "TfmNotaFiscalImpressao", [] { return QStringList{nfiSQLNotaFiscal(), QString(nfikSQLCampoPersonalizado).arg("Doc.TOTAL_DOC")}; }};

} // namespace

// The order of the steps matters. The template must be loaded before El() can find anything, the
// designed sizes are copied before a run can move an element, and LigaEventos comes before
// FormCreate because it assigns the whole rule map from which FormCreate then removes entries.
TfmNotaFiscalImpressao::TfmNotaFiscalImpressao(QWidget* parent)
    : ui::Form("fmNotaFiscalImpressao", parent),
      quNotaFiscal(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quNotaFiscal"),
      quProdutos(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutos")
{
    Ui::TfmNotaFiscalImpressao tela;
    tela.setupUi(this);
    SetStayOnTop(true);
    setWindowState(Qt::WindowMaximized);
    nfimp::PreparaNotaFiscal(quNotaFiscal, "TfmNotaFiscalImpressao");
    relatorio_ = report::Template::Load(":/impressao/qrNotaFiscalImpressao.json");
    relatorio_->SetDataSet("quNotaFiscal", &quNotaFiscal);
    relatorio_->SetDataSet("quProdutos", &quProdutos);
    PrepararProdutos();
    // the file is applied on every run: what a rule derives from the designed size starts from it each time
    for (const char* e : {"qrmeObsItem", "qrlaVolumes", "qrmeDescCF", "qrdbSitTrib"}) {
        const report::ReportObject& o = El(e);
        // Kept as left, top, width and height. A rule such as "designed top + 1" then gives the
        // same place on the second run, where adding to the current top would push the element one
        // unit further each time.
        desenho_[e] = QRectF(o.Left, o.Top, o.Width, o.Height);
    }
    LigaEventos();
    FormCreate();
}

TfmNotaFiscalImpressao::~TfmNotaFiscalImpressao() = default;

std::unique_ptr<TfmNotaFiscalImpressao> CriarNotaFiscalImpressao()
{
    return std::make_unique<TfmNotaFiscalImpressao>();
}

// ---------------------------------------------------------------- element access

report::ReportObject& TfmNotaFiscalImpressao::El(const QString& nome) const
{
    // The name must exist in the template: a missing element raises an exception rather than being
    // skipped, so an element renamed in the template has to be renamed in the code as well.
    report::ReportObject* o = relatorio_->FindObject(nome);
    if (!o)
        throw std::runtime_error(("Elemento " + nome + " não encontrado.").toStdString());
    return *o;
}

bool TfmNotaFiscalImpressao::Ligado(const QString& nome) const { return El(nome).Enabled; }

void TfmNotaFiscalImpressao::Liga(const QString& nome, bool ligado) { El(nome).Enabled = ligado; }

void TfmNotaFiscalImpressao::AdicionaLinha(const QString& nome, const QString& linha)
{
    // Appends to what the memo already holds, creating it if needed, so a memo has to be emptied
    // at the start of a run or its old lines print again. The key is lowered because the print
    // hook looks it up that way.
    memos_[nome.toLower()] << linha;
}

QString TfmNotaFiscalImpressao::T(const char* campo) const { return nfimp::CampoTexto(quNotaFiscal, campo); }

double TfmNotaFiscalImpressao::N(const char* campo) const { return nfimp::CampoNumero(quNotaFiscal, campo); }

QString TfmNotaFiscalImpressao::P(const char* campo) const { return nfimp::CampoTexto(quProdutos, campo); }

double TfmNotaFiscalImpressao::PN(const char* campo) const { return nfimp::CampoNumero(quProdutos, campo); }

QString TfmNotaFiscalImpressao::EA(const char* parametro) const { return dmGlobal->ParamEmpresa(parametro); }

QString TfmNotaFiscalImpressao::ChaveObservacao() const
{
    // The parts are joined with nothing between them and in another order than Chave(): branch 01,
    // document 123, series 1, operation 5 and customer 77 give "011231577".
    return T("LOCAL_DOC") + T("DOCUMENTO") + T("SERIE_DOC") + T("OPERACAO_DOC") + T("COD_CLI");
}

QVariantList TfmNotaFiscalImpressao::Chave() const
{
    // Same order as the placeholders of nfikSQLCampoPersonalizado. Document and operation go as
    // numbers, the rest as text; a blank number becomes 0.
    return {T("DOCUMENTO").toLongLong(), T("SERIE_DOC"), T("COD_CLI"), T("OPERACAO_DOC").toLongLong(), T("LOCAL_DOC")};
}

// ---------------------------------------------------------------- the run

void TfmNotaFiscalImpressao::AbrirDocumento(const QString& serie, const QString& documento, const QString& filial,
                                            const QString& operacao, const QString& cliente)
{
    // The header opens first: the item load receives no key of its own. Every rule of the report
    // reads these two queries, so this call comes before any run.
    nfimp::AbreNotaFiscal(quNotaFiscal, serie, documento, filial, operacao, cliente);
    NFCarregarItens(false);
}

int TfmNotaFiscalImpressao::Preparar()
{
    TraceScope t("TfmNotaFiscalImpressao.Preparar");
    // A total left from an earlier document would give a wrong "page/total" and unmask the footer
    // on the wrong page. While it is empty the page number prints blank and the masked values
    // print "XXX".
    sTotalPagina.clear();
    return relatorio_->Prepare().PageCount();
}

void TfmNotaFiscalImpressao::Visualizar()
{
    relatorio_->Preview();
}

report::PrintResult TfmNotaFiscalImpressao::Imprimir(const ui::PrintOptions& opcoes)
{
    // Prepares again before printing but, unlike Preparar, does not empty sTotalPagina first.
    relatorio_->Prepare();
    ui::PrintOptions o = opcoes;
    // The caller's printer wins, then the one named in sImpressora, then the currently selected
    // printer.
    if (o.Printer.isEmpty())
        o.Printer = sImpressora.isEmpty() ? report::SelectedPrinter() : report::ResolvePrinter(sImpressora);
    // Tag 9 can only add the dialog; it does not take away one the caller asked for.
    o.ShowDialog = o.ShowDialog || Tag == 9;
    return relatorio_->Print(o);
}

// Chooses which item columns feed quantity and unit price. "R" takes the rule columns, "S" asks
// the user, and any other value leaves the designed fields and their print rules alone.
void TfmNotaFiscalImpressao::FormCreate()
{
    // Zero means no fixed item height; only a positive value replaces the computed height of the
    // item band in the before-print step.
    rAlturaItem = 0;
    bReducaoICMS = bSubstituicao = bIsento = bSemIPI = false;
    const QString regra = EA("NFPERGUNTAVALORIMP");
    if (regra == "R") {
        El("qrdbQtde").DataField = "VEITQUANTIDADEREGRA";
        El("qrdbValUnit").DataField = "VEITVALORUNITARIOREGRA";
        // Without its rule the element prints the text of its field as it comes; a rule left in
        // place could put another value over the newly chosen column.
        impressao_.remove("qrdbqtde");
        impressao_.remove("qrdbvalunit");
    } else if (regra == "S") {
        // Asked while the form is being built, so one answer serves every document printed from
        // this instance.
        if (MostraPergunta("Deseja imprimir quantidade e valor total padrão do pedido?", {"Sim", "Não"}) == "Não") {
            El("qrdbQtde").DataField = "MEITQUANTIDADEIMPRESSA";
            El("qrdbValUnit").DataField = "MEITVALORLIQUIDOIMPRESSO";
        }
        // Removed for either answer: with "Sim" the designed columns stay, but they too print
        // without a rule.
        impressao_.remove("qrdbqtde");
        impressao_.remove("qrdbvalunit");
    }
}

// Gives the query its statement, its calculated fields and its events, and leaves it closed. The
// owner's name serves only to label the log entries.
void nfimp::PreparaNotaFiscal(db::Query& q, const QString& dono)
{
    q.SetSQLText(nfiSQLNotaFiscal());
    // The calculated fields have to exist before the query opens, as CalculaDesRem writes to them
    // by name for each row.
    q.AddField("DESREMCODIGO", db::FieldType::ftString, 5, db::FieldKind::fkCalculated);
    q.AddField("DESREMNOME", db::FieldType::ftString, 200, db::FieldKind::fkCalculated);
    for (const nfiCampoDesRem& c : nfikCamposDesRem)
        q.AddField(c.campo, db::FieldType::ftString, 60, db::FieldKind::fkCalculated);
    q.OnCalcFields = [](db::DataSet& ds) { nfimp::CalculaDesRem(ds); };
    // The name is captured by value because the handler is called long after this function has
    // returned.
    q.BeforeOpen = [dono](db::DataSet& ds) { Log(dono + ".quNotaFiscalBeforeOpen", ds.Name); };
    q.AfterOpen = [dono](db::DataSet& ds) { Log(dono + ".quNotaFiscalAfterOpen", ds.Name); };
    // Changes only the displayed text: a blank seller name shows as three blanks, any other is
    // trimmed.
    q.AddField("NOMEVENDEDOR", db::FieldType::ftString, 60).OnGetText = [](db::Field& f, QString& t, bool) {
        t = f.AsString().trimmed().isEmpty() ? QString("   ") : f.AsString().trimmed();
    };
}

// The recipient-or-sender block of the header.
void nfimp::CalculaDesRem(db::DataSet& ds)
{
    // A column the query does not have reads as empty text instead of raising an exception.
    auto T = [&ds](const char* campo) {
        const db::Field* f = ds.FindField(campo);
        return f ? f->AsString() : QString();
    };
    const QString es = T("ENTRADA_SAIDA");
    // Compared exactly: any value other than "S" or "E" leaves the whole block blank.
    const bool saida = es == "S", entrada = es == "E";
    auto poe = [&ds](const char* campo, const QString& v) { ds.FieldByName(campo).SetAsString(v); };
    poe("DESREMCODIGO", saida || entrada ? T("COD_CLI") : QString());
    // On an exit the two name columns are joined with one blank: "Loja" and "Central" give "Loja
    // Central". An entry uses the supplier's single name column.
    poe("DESREMNOME", saida ? T("CLINOME") + " " + T("CLISOBRENOME") : entrada ? T("FORNNOME") : QString());
    for (const nfiCampoDesRem& c : nfikCamposDesRem)
        poe(c.campo, saida ? T(c.cliente) : entrada && *c.fornecedor ? T(c.fornecedor) : QString());
    // Has to follow the loop, which has just written DESREMCIDADE from the typed city; here the
    // name registered under the city code replaces it.
    if ((saida || entrada) && dmGlobal->ParamEmpresa("UGCIDADEFIXA") == "S") {
        const QString codigo = saida ? T("CLICIDADECODIGO") : T("FORNCIDADECODIGO");
        poe("DESREMCIDADE", nfimp::Texto("select NOME from AUGC1601 where CODIGO = ?", {codigo}));
    }
}

// Runs at the start of every preparation and rebuilds the state the print rules read. Counters and
// memos are reset, and the layout is loaded before the first OpcaoLayout or Ligado, since both
// answer from it. Later steps deliberately override earlier ones, so moving a block can change the
// printed result.
void TfmNotaFiscalImpressao::qrNotaFiscalImpressaoBeforePrint()
{
    TraceScope t("TfmNotaFiscalImpressao.qrNotaFiscalImpressaoBeforePrint");
    bImprimirProdutos = bImprimirServicos = bEquipamentoPendente = true;
    NFInicializaImpressaoItens();
    iContadorLegenda = 0;
    // The layout depends on series, entry or exit, and branch, so two documents printed from the
    // same form may use different ones.
    CarregarConfiguracao(ArquivoLayoutImpressao(T("SERIE_DOC"), T("ENTRADA_SAIDA"), T("LOCAL_DOC")));
    Linhas("qrmeObsItem", {});
    report::Band& produto = *relatorio_->FindBand("qrbnProduto");
    auto alturaCFOP = [&] {
        // The band ends where the CFOP description ends: top 4 and height 3.5 give 7.5. With that
        // element off the height is 4.
        produto.Height = Ligado("qrlaCFOPDescItem") ? El("qrlaCFOPDescItem").Top + El("qrlaCFOPDescItem").Height : 4;
    };
    alturaCFOP();
    // Off at the start of each run; the "P" mode further down switches this memo on again.
    Liga("qrmeObsItem", false);
    Liga("qrteDesconto", false);
    // The service lines are appended one by one, so without this the lines of an earlier run would
    // print again above the new ones.
    for (const char* m : {"qrmeSrvDesc", "qrmeSrvDescCol1", "qrmeSrvDescCol2", "qrmeSrvDesconto", "qrmeSrvUn",
                          "qrmeSrvQtde", "qrmeSrvValUnit", "qrmeSrvVal", "qrmeSrvValISS", "qrmeSrvISS", "qrmeSrvCod",
                          "qrmeSrvIM", "qrmeDescCF", "qrmeSrvCodListaServico"})
        Linhas(m, {});
    rTotalServico = 0;
    // The order's type is queried only under this layout option. The heading must come after the
    // memos are emptied, because setting it makes it the first line of the description and the
    // services follow it.
    if (OpcaoLayout(161) == "Remanufatura" &&
        nfimp::Texto("select AOREMANUFATURA from AATC01AO where AOCODIGO = ?", {T("AOCODIGO")}) == "R")
        Linhas("qrmeSrvDesc", {QString::fromUtf8("SERVIÇO(S) DE REMANUFATURA:")});
    // An exception in this block, for example from the count query, is dropped: the run goes on
    // with whatever had been set up to that point.
    try {
        // Option 271 holds the caption: "OC " and order 450 give "OC 450", followed on an exit by
        // a blank and the order's remark.
        QString oc = OpcaoLayout(271) + T("NUMERO_O_COM");
        if (T("ENTRADA_SAIDA") == "S")
            oc += " " + T("VEOBSERVACAOOC");
        Texto("qrteOrdemCompra", oc);
        // The item remark moves two units below its designed place only when complements are
        // printed, option 288 does not forbid it, the remarks parameter is "S", "C" or "1", and
        // the order has at least one "V" remark on file. The query comes last in the test, so it
        // runs only when the rest holds.
        const QString obs = EA("NFIMPRIMIROBS");
        if (EA("IMPRIMIRCOMPLPRODNF") == "S" && OpcaoLayout(288) != "Sim" && (obs == "S" || obs == "C" || obs == "1") &&
            nfimp::Numero("select count(*) from AUGC70OB where OBID = 'V' and OBCODIGO = ?", {T("COD_PEDIDO")}) > 0)
            El("qrmeObsItem").Top = Desenho("qrmeObsItem").top() + 2;
    } catch (const std::exception&) {
    }
    // Adds a CFOP heading to the service lines. The memos print side by side, so each listed
    // column gets a blank line of its own; without it the quantities and values would sit one line
    // above their service.
    auto cabecalhoSrv = [this](const QString& cfop, const QString& descricao) {
        AdicionaLinha("qrmeSrvDesc", "CFOP: " + cfop + " - " + descricao);
        for (const char* m : {"qrmeSrvQtde", "qrmeSrvValISS", "qrmeSrvISS", "qrmeSrvUn", "qrmeSrvCod",
                              "qrmeSrvCodListaServico", "qrmeSrvDesconto"})
            AdicionaLinha(m, "   ");
        for (const char* m : {"qrmeSrvValUnit", "qrmeSrvVal"})
            AdicionaLinha(m, "    ");
    };
    // Left out while qrlaSrvCFOP is enabled on the layout.
    if (!Vazio(EA("NFOPERACAOSRV")) && !Ligado("qrlaSrvCFOP"))
        cabecalhoSrv(T("SRVCFOP"), T("SRVCFOPDESCRICAO"));
    // Option 290 holds an operation code, not a CFOP; the CFOP and its description are looked up
    // from it. An unknown code gives no heading. This one can follow the heading above.
    if (!Vazio(OpcaoLayout(290))) {
        const QString cfop = nfimp::Texto("select COD_NATUREZA from AFVC0901 where COD_OP = ?", {OpcaoLayout(290).trimmed()});
        if (!Vazio(cfop))
            cabecalhoSrv(cfop, nfimp::Texto("select DESC_NATUREZA from AFVC0901 where COD_OP = ?", {OpcaoLayout(290).trimmed()}));
    }
    if (EA("IMPRIMIRCOMPLPRODNF") == "S") {
        produto.Height = 6.5;
        // The volumes label lines up with the description, one unit below its designed top.
        El("qrlaVolumes").Left = El("qrdbDescricao").Left;
        El("qrlaVolumes").Top = Desenho("qrlaVolumes").top() + 1;
        alturaCFOP();
    }
    Linhas("qrdbInfoComplementares", ComporInformacoesComplementares());
    // Only three values of option 339 print the title and the carrier's name; with any other value
    // just the two address lines appear.
    if (!Vazio(T("FOCODIGOREDESPACHO"))) {
        QStringList r;
        const QString op = OpcaoLayout(339).trimmed();
        const bool titulo = op == "Sim" || op == "Com Mensagem CIF/FOB" || op == QString::fromUtf8("Título e Mensagem");
        QString prefixo;
        if (titulo)
            r << "Transportadora de Redespacho";
        // The equivalent text loses its first three characters and keeps at most ten: "1- CIF"
        // would give "CIF até o destino " in front of the carrier's name. Only this one option
        // value adds it.
        if (op == "Com Mensagem CIF/FOB" && !Vazio(T("VEREDESPACHOTIPO")))
            prefixo = RetornaSituacaoEquivalente(T("VEREDESPACHOTIPO"), "CIFFOB").mid(3, 10) + QString::fromUtf8(" até o destino ");
        if (titulo)
            r << prefixo + T("REDESNOME");
        r << T("REDESCIDADE") + "/" + T("REDESESTADO") + " CNPJ: " + T("REDESCNPJ") + "  Insc.Est.: " + T("REDESIE");
        r << T("REDESENDERECO") + "  Bairro: " + T("REDESBAIRRO") + "  CEP: " + T("REDESCEP");
        Linhas("qrmeRedespacho", r);
    } else {
        // Emptied explicitly, or the carrier of the previous document would stay in the memo.
        Linhas("qrmeRedespacho", {});
    }
    // In mode "P" the item memo takes the place of the description, just above the band's top
    // edge. It must come after the memo was switched off above. Series of electronic invoices keep
    // the normal description.
    if (EA("IMPRIMIRCOMPLPRODNF") == "P" && !SerieNFe(T("SERIE_DOC"))) {
        Liga("qrdbDescricao", false);
        Liga("qrmeObsItem");
        El("qrmeObsItem").Top = -1;
    }
    bContinua = EA("NFCONTINUA") == "S";
    // On continued forms the header prints once as the title, while the top and base bands repeat
    // on every page as page header and footer. As the footer now also prints on pages that are not
    // the last, its rules are wrapped so that totals do not show there.
    if (bContinua) {
        ConfiguraXRodape();
        report::Band& cab = *relatorio_->FindBand("qrbnCabecalho");
        cab.Kind = report::BandKind::Title;
        cab.Enabled = true;
        relatorio_->FindBand("qrbnTopo")->Kind = report::BandKind::PageHeader;
        report::Band& base = *relatorio_->FindBand("qrbnBase");
        base.Kind = report::BandKind::PageFooter;
        base.AlignToBottom = true;
        relatorio_->Page.FirstPageHeader = true;
        relatorio_->Page.LastPageFooter = true;
    }
    if (Ligado("qrmeObsAdicPV"))
        Linhas("qrmeObsAdicPV", {nfimp::Texto("select VOTEXTO from AVEC85VO where VECODIGO = ?", {T("COD_PEDIDO")})});
    // For a document without products the total shows the value of the services. The earlier rule
    // runs after the new value is set, so a footer mask put on by ConfiguraXRodape can still
    // replace it with "XXX".
    if (OpcaoLayout(278) == QString::fromUtf8("Valor NF = Valor Serviços") && N("TOTAL_PRODUTOS") == 0)
        impressao_["qrdbvaltotnota"] = [this, antes = impressao_.value("qrdbvaltotnota")](QString& t) {
            t = F(N("MEVALORSERVICO"));
            if (antes)
                antes(t);
        };
    // A fixed height wins over every height computed above, so this has to stay after them.
    if (rAlturaItem > 0)
        produto.Height = rAlturaItem;
    if (Ligado("qrmeContatoEntrega") && N("ANCODIGOENTREGA") > 0)
        NFPreencherContatoEntrega();
    if (Ligado("qrmePedidoOriginal") && !Vazio(T("COD_PEDIDO"))) {
        // The document's own order comes first, then the orders whose destination is that order:
        // "120; 115; 118".
        QStringList pedidos{T("COD_PEDIDO")};
        pedidos << nfimp::Lista("select NUMERO_PEDIDO from AVEC8501 where VECODIGODESTINO = ? order by NUMERO_PEDIDO",
                                {T("COD_PEDIDO")});
        Linhas("qrmePedidoOriginal", {pedidos.join("; ")});
    }
    // Besides being disabled, the ISSQN elements move to -100, off the sheet, so they stay out of
    // sight even if a later rule enables one.
    if (T("OFCALCISSQN") == "R")
        for (const char* e : {"qrmeSrvISS", "qrlaISSQN", "qrteISSQNPrincipal", "qrteISSQNBase", "qrmeSrvDesconto"}) {
            Liga(e, false);
            El(e).Left = -100;
        }
    const QDate data = quNotaFiscal.FieldByName("DATA").AsDateTime().date();
    // The month name follows Brazilian Portuguese whatever the language of the machine, so March
    // prints as "março".
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    Texto("qrlaDtEmisDia", data.toString("dd"));
    Texto("qrlaDtEmisMes", br.monthName(data.month()));
    Texto("qrlaDtEmisAno", data.toString("yy"));
    // 19. (the set-up dialog shows from Imprimir, where the print options are)
}

void TfmNotaFiscalImpressao::qrNotaFiscalImpressaoAfterPrint(const report::PrintResult& r)
{
    // only a job sent to a printer marks the document printed: not a preview, a PDF or a cancelled dialog
    if (!r.Printed())
        return;
    // Only the values "S" and "I" of this parameter record the printing; with any other the
    // document is left untouched.
    const QString aviso = EA("NFAVISOIMPRESSO");
    if (aviso != "S" && aviso != "I")
        return;
    // The condition is built as text, so strings pass through StrToSQL and numbers through
    // toLongLong. All five key columns are needed, or other documents with the same number would
    // be marked as well.
    dmGlobal->UpdateCampo("ACEM1401", "MEIMPRESSO", StrToSQL("S"),
                          " where DOCUMENTO = " + QString::number(T("DOCUMENTO").toLongLong()) +
                              " and SERIE_DOC = " + StrToSQL(T("SERIE_DOC")) + " and COD_CLI = " + StrToSQL(T("COD_CLI")) +
                              " and OPERACAO_DOC = " + QString::number(T("OPERACAO_DOC").toLongLong()) +
                              " and LOCAL_DOC = " + StrToSQL(T("LOCAL_DOC")));
    dmGlobal->ConfirmaRetendo();
}

void TfmNotaFiscalImpressao::qrbnTopoBeforePrint()
{
    // Exactly one of the two boxes gets its "X": an exit marks qrSaida, and anything else marks
    // qrEntrada. Unlike in CalculaDesRem, a lower-case "s" counts as an exit.
    const bool saida = quNotaFiscal.FieldByName("ENTRADA_SAIDA").DisplayText().toUpper() == "S";
    Texto("qrEntrada", saida ? QString() : "X");
    Texto("qrSaida", saida ? "X" : QString());
}

// ---------------------------------------------------------------- the print rules of the header and footer

void TfmNotaFiscalImpressao::LigaEventos()
{
    // Called once, from the constructor. The handlers hold a pointer to this form, so the form has
    // to live as long as the report runs.
    report::Report& r = *relatorio_;
    r.BeforePrint = [this](report::Report&) { qrNotaFiscalImpressaoBeforePrint(); };
    r.AfterPrint = [this](report::Report&, const report::PrintResult& p) { qrNotaFiscalImpressaoAfterPrint(p); };
    r.OnStartPage = [this](report::Report&, int pagina) {
        // Stored as the page starts because both the page number and the footer mask compare it
        // with the total while the page's elements print.
        pagina_ = pagina;
        LimparServico();
    };
    r.OnPreview = [](report::Report& rel, report::PreparedReport&) { VisualizaRelatorio(rel); };
    r.FindBand("qrbnTopo")->BeforePrint = [this](report::Band&, bool&) { qrbnTopoBeforePrint(); };
    r.FindBand("qrbnProduto")->BeforePrint = [this](report::Band&, bool& imprimir) { qrbnProdutoBeforePrint(imprimir); };
    // The item's after-print step is delayed until the next request for data. With two items the
    // first request skips it, and the second and third run it once each; the third finds no row
    // left and ends the band. bAvancar is then false, so the next run does not begin by stepping
    // over its first item.
    r.FindBand("qrbnProduto")->NeedData = [this](report::Band&, bool& mais) {
        if (std::exchange(bAvancar, false))
            qrbnProdutoAfterPrint();
        mais = quProdutos.Active() && !quProdutos.Eof();
        bAvancar = mais;
    };
    r.FindBand("qrbnBase")->AfterPrint = [this](report::Band&) { qrbnBaseAfterPrint(); };

    // element -> what it prints (the field's text comes in, the rule may replace it)
    impressao_ = {
        {"qrdbnatureza", [this](QString& t) {
             // The operation's description for the document serves when the nature has none;
             // option 176 adds the operation's message to either.
             t = Vazio(T("DESC_NATUREZA")) ? T("DESC_OP_NF") : T("DESC_NATUREZA");
             if (OpcaoLayout(176) == "Sim")
                 t += " " + T("MENS_NF");
         }},
        {"qrdbnome", [this](QString& t) {
             // "Sim" keeps the field's own text; otherwise code and name print together, as in
             // "00012-Loja Central".
             if (OpcaoLayout(217) != "Sim")
                 t = T("DESREMCODIGO") + "-" + T("DESREMNOME");
         }},
        {"qrdbcep", [this](QString& t) {
             // Expects eight digits with no punctuation: "12345678" prints as "12345-678".
             if (OpcaoLayout(287) == "Sim")
                 t = t.mid(0, 5) + "-" + t.mid(5, 3);
         }},
        {"qrdbfone", [this](QString& t) {
             // Expects ten digits with no punctuation: "1234567890" prints as "(12)3456-7890".
             if (OpcaoLayout(287) == "Sim")
                 t = "(" + t.mid(0, 2) + ")" + t.mid(2, 4) + "-" + t.mid(6, 4);
         }},
        {"qrteempendereco", [this](QString& t) {
             // The text arriving here is already the company's address, put in by the wrapper at
             // the end of LigaEventos. The district is added only when it has no enabled element
             // of its own, so it does not print twice.
             if (!Ligado("qrteEmpBairro"))
                 t += "   Bairro:" + EA("BAIRRO");
         }},
        {"qrlanumpag", [this](QString& t) {
             // Blank while the total is unknown and for a single page; the second of three pages
             // prints "2/3".
             t = sTotalPagina.isEmpty() || sTotalPagina == "1" ? QString() : QString::number(pagina_) + "/" + sTotalPagina;
         }},
        {"qrlacampo1nf", [this](QString& t) { t = CampoPersonalizado(OpcaoLayout(314)); }},
        {"qrlacampo2nf", [this](QString& t) { t = CampoPersonalizado(OpcaoLayout(317)); }},
        {"qrlacampo3nf", [this](QString& t) { t = CampoPersonalizado(OpcaoLayout(342)); }},
        {"qrlavalorextenso", [this](QString& t) { t = NFCorrenteValorExtenso(); }},
        {"qrdbtnome", [this](QString& t) {
             if (OpcaoLayout(129) != QString::fromUtf8("Não") && !Vazio(T("FFONE1")))
                 t += " Fone:" + T("FFONE1");
         }},
        {"qrdbtplaca", [](QString& t) { t = t.left(8); }},
        {"qrdbtplacauf", [this](QString& t) {
             if (Vazio(t))
                 t = T("DATA_BALANCO").mid(8, 2);
         }},
        {"qrdbtpesobruto", [this](QString& t) {
             // Written as "not greater than zero" so that a negative weight prints blank as well
             // as a zero one; the net weight follows the same rule.
             if (!(N("PESO_BRUTO") > 0))
                 t = " ";
         }},
        {"qrdbtpesoliq", [this](QString& t) {
             if (!(N("PESO_LIQ") > 0))
                 t = " ";
         }},
        {"qrdbtnumero", [this](QString& t) {
             if (OpcaoLayout(346) == "Sim" && N("VOLUME") == 0)
                 t = " ";
         }},
        {"qrdbvalfrete", [this](QString& t) {
             // The operation and the freight type decide whether the value may appear; if not, a
             // fixed "0,00" prints even when the document has freight.
             t = RetornaFreteImprimir(T("OPERACAO_DOC"), T("FRETE1_2")) ? nfimp::Mascara("###,###,###,###,##0.00", N("FRETE"))
                                                                         : QString("0,00");
         }},
        {"qrtevendedor", [this](QString& t) {
             if (OpcaoLayout(132) == "Representante")
                 t = T("REPNOME");
             else
                 t = Vazio(T("NOMEFANTASIAVENDEDOR")) ? T("NOMEVENDEDOR") : T("NOMEFANTASIAVENDEDOR");
         }},
        {"qrteidentificacaorecebedor", [this](QString& t) {
             t = T("DESREMCODIGO") + "-" + T("DESREMNOME") + "  -  Valor Total: " + F(N("TOTAL_DOC"));
         }},
        {"qrlaissqn", [this](QString& t) {
             // With one of these codes the caption and the value print even when the tax is zero.
             // Outside them a zero tax leaves the element's own text.
             const QString c = T("OFCALCISSQN");
             if (N("METOTALISSQN") > 0 || c == "D" || c == "S" || c == "A" || c == "C" || c == "R")
                 t = OpcaoLayout(186) + " " + F(N("METOTALISSQN"));
         }},
        {"qrteissqnprincipal", [this](QString& t) {
             const QString op = OpcaoLayout(278);
             // Under these two options the text is the first line of the service memo, or empty
             // text when the memo has no lines.
             if (op == QString::fromUtf8("ISSQN Principal = 1º Serviço") || op == QString::fromUtf8("Opções 2 e 6"))
                 t = Memo("qrmeSrvValISS").value(0);
             else
                 t = F(N("OFISSQN"));
             // Tested last so that it wins over both sources above.
             if (T("OFCUPOMFISCAL") == "F")
                 t = "0,00";
         }},
        {"qrteissqnbase", [this](QString& t) {
             const QString op = OpcaoLayout(278);
             if (op == QString::fromUtf8("ISSQN Principal = 1º Serviço") || op == QString::fromUtf8("Opções 2 e 6"))
                 t = Memo("qrmeSrvVal").value(0);
             else
                 t = F(N("MEBASEISSQN"));
             if (T("OFCUPOMFISCAL") == "F")
                 t = "0,00";
         }},
        {"qrlafatura", [this](QString& t) { t = qrlaFaturaPrint(); }},
        {"qrlafaturarodape", [this](QString& t) { t = qrlaFaturaPrint(); }},
        {"qrtecondicaopgto", [this](QString& t) {
             t = TextoCondicaoPagamentoNF(t);
         }},
        {"qrtebanco", [this](QString& t) { t = TextoBanco(); }},
        {"qrtecobranca", [this](QString& t) { t = TextoCobranca(t); }},
        {"qrtecidadecobranca", [this](QString& t) { t = TextoCidadeCobrancaNF(); }},
        {"qrlasrvvalortotal", [this](QString& t) {
             // Without a service value the label disappears. Under option 238 the total adds the
             // ISSQN and takes off the income tax: 1000 + 50 - 15 gives 1035. Option 338 is the
             // caption in front.
             if (!(N("MEVALORSERVICO") > 0))
                 t.clear();
             else
                 t = OpcaoLayout(338) + F(OpcaoLayout(238) == "Sim" ? N("MEVALORSERVICO") + N("METOTALISSQN") - N("MEVALORIR")
                                                                    : N("MEVALORSERVICO"));
         }},
        {"qrdbbci", [this](QString& t) {
             // With no tax base the operation's message takes the place of the number, unless it
             // is empty or a single blank. OFICMSZERO is applied afterwards and so overrides both
             // the number and the message.
             const QString msg = T("MENS_ICMS_0");
             if (!(N("BCI") > 0) && !msg.isEmpty() && msg != " ")
                 t = msg;
             if (T("OFICMSZERO") == "0")
                 t = "0,00";
             else if (T("OFICMSZERO") == "X")
                 t = "XXX,XX";
         }},
        {"qrdbvalicms", [this](QString& t) {
             // "N" crosses the field out only when the tax is zero, "X" does so for any value, and
             // "0" prints zero even when there is tax.
             const QString z = T("OFICMSZERO");
             if ((z == "N" && N("TOTAL_ICMS") == 0) || z == "X")
                 t = "XXXXXXXXX,XX";
             else if (z == "0")
                 t = "0,00";
         }},
        {"qrdbtqtde", [this](QString& t) {
             if (OpcaoLayout(346) == "Sim" && N("QTDE_VOLUMES") == 0)
                 t = " ";
         }},
        {"qrdbcfop", [](QString& t) { t = nfimp::TextoCFOP(t); }},
    };
    // Has to come after the assignment above, which replaces the whole map and would discard rules
    // added earlier.
    LigaEventosItens();
    for (const auto& b : r.Bands())
        for (const auto& o : b->Objects()) {
            const QString nome = o->Name;
            // One hook serves every element. The rule is looked up when the element prints, not
            // now, so entries that FormCreate removes or a run wraps later take effect without
            // touching the hooks. A caption wins over a memo, a memo over the field's text, and
            // the rule has the last word.
            o->OnPrint = [this, nome](QString& texto) {
                const QString chave = nome.toLower();
                if (legendas_.contains(chave))
                    texto = legendas_.value(chave);
                else if (memos_.contains(chave))
                    texto = memos_.value(chave).join('\n');
                const auto regra = impressao_.constFind(chave);
                if (regra != impressao_.constEnd() && regra.value())
                    regra.value()(texto);
            };
        }
    for (const nfiCampoEmpresa& c : nfikCamposEmpresa) {
        const QString coluna = c.coluna;
        // Wraps the rule already in the map: the company's value goes in first, then the earlier
        // rule works on it. That is how the address gets its district.
        impressao_[QString(c.elemento).toLower()] = [this, coluna, antes = impressao_.value(QString(c.elemento).toLower())](QString& t) {
            t = EA(coluna.toLatin1().constData());
            if (antes)
                antes(t);
        };
    }
}

// On continued forms the footer prints on every page; its values only on the last.
void TfmNotaFiscalImpressao::ConfiguraXRodape()
{
    // the report applies its preparation on every run: wrap the rules once
    if (std::exchange(bXRodape_, true))
        return;
    // Wraps the data fields of the footer and the three labels that carry a value. Other fixed
    // texts, and the document number, keep printing on every page.
    for (const auto& o : relatorio_->FindBand("qrbnBase")->Objects()) {
        const QString nome = o->Name;
        const bool rotulo = nome == "qrlaSrvValorTotal" || nome == "qrlaFatura" || nome == "qrlaISSQN";
        if ((o->Kind != report::ObjectKind::DataText && !rotulo) || nome == "qrdbNumeroNFInferior")
            continue;
        const QString chave = nome.toLower();
        // Taken by value before the entry is replaced, so the wrapper calls the former rule and
        // not itself. That rule runs first, so the mask decides what finally prints.
        auto antes = impressao_.value(chave);
        impressao_[chave] = [this, nome, antes](QString& t) {
            if (antes)
                antes(t);
            Mascara(nome, t);
        };
    }
    // qrlaFatura lives on the report's surface or, in layout 7, in the footer (wrapped above)
    const QString chave = "qrlafatura";
    // The parent is tested so that the invoice text is not wrapped a second time when it already
    // sits in the footer.
    if (El("qrlaFatura").Parent && El("qrlaFatura").Parent->Name != "qrbnBase") {
        auto antes = impressao_.value(chave);
        impressao_[chave] = [this, antes](QString& t) {
            if (antes)
                antes(t);
            Mascara("qrlaFatura", t);
        };
    }
}

void TfmNotaFiscalImpressao::Mascara(const QString& nome, QString& t)
{
    // a field on the report's surface prints as its page starts, before that page's items: the page decides
    const report::ReportObject& o = El(nome);
    const bool superficie = o.Parent && o.Parent->Kind == report::BandKind::Overlay;
    // With no items, or at or past the last one, the item condition holds. Elements on the surface
    // skip it, as their page prints before its items are read.
    const bool ultimoItem = superficie || !quProdutos.Active() || quProdutos.IsEmpty() || quProdutos.Eof() ||
                            quProdutos.RecNo() == quProdutos.RecordCount();
    // Both conditions must hold: the last item and the last page. In a document of three pages,
    // pages 1 and 2 print "XXX" and page 3 the real value.
    if (!ultimoItem || QString::number(pagina_) != sTotalPagina) {
        t = "XXX";
        return;
    }
    // Runs after the element's own rule, so on continued forms a crossed-out tax value prints as
    // the shorter "XXX,XX" that the tax base also uses.
    if (NFCampoDeICMS(nome)) {
        if (T("OFICMSZERO") == "0")
            t = "0,00";
        else if (T("OFICMSZERO") == "X")
            t = "XXX,XX";
    }
    if (nome == "qrdbValICMS" && T("OFICMSZERO") == "N" && N("TOTAL_ICMS") == 0)
        t = "XXXXXXXXX,XX";
}

// Compares the name as designed, with its capitals; a lower-case key from impressao_ would not
// match.
bool TfmNotaFiscalImpressao::NFCampoDeICMS(const QString& nome) { return nome == "qrdbValICMS" || nome == "qrdbBCI"; }

// ---------------------------------------------------------------- value in words, custom fields

QString TfmNotaFiscalImpressao::NFCorrenteValorExtenso()
{
    double valor = N("TOTAL_DOC");
    // Under "CR" the words spell the sum of the receivables registered for this document instead
    // of its total, so they follow the amount actually billed.
    if (OpcaoLayout(350) == "CR")
        valor = nfimp::Numero("select sum(VALOR_DOCUMENTO) from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_FILIAL = ? "
                              "and OFCODIGO = ? and CODIGO_CLIENTE = ?",
                              {chaves::TextoDocumento(T("DOCUMENTO")), T("LOCAL_DOC"), T("OPERACAO_DOC").toLongLong(), T("COD_CLI")});
    const QStringList l = ValorExtenso(valor, QString(), QString(), 1, '*', 200, 2);
    // The pieces are joined with nothing between them and print as one text.
    return l.join("");
}

// Evaluates a column expression written in the layout against the open document. An empty one
// prints blank without a query.
QString TfmNotaFiscalImpressao::CampoPersonalizado(const QString& expressao)
{
    QString e = expressao.trimmed();
    if (e.isEmpty())
        return {};
    // the expression is the user's column; nothing else of the statement may come from it
    if (e.contains(';') || e.contains("--") || e.contains("/*")) {
        // A refused expression is reported and the field prints blank; the rest of the document
        // still prints.
        TratarExcecaoBanco("TfmNotaFiscalImpressao.CampoPersonalizado",
                           std::runtime_error(("Expressão recusada: " + e).toStdString()));
        return {};
    }
    // A leading "$" asks for the number format and is not part of the column, so it comes off
    // before the statement is built: "$Doc.TOTAL_DOC" selects Doc.TOTAL_DOC and formats it through
    // F.
    const bool numero = e.startsWith('$');
    if (numero)
        e = e.mid(1);
    try {
        const QVariant v = nfimp::Valor(QString(nfikSQLCampoPersonalizado).arg(e), Chave(), true);
        return numero ? F(v.toDouble()) : v.toString();
    } catch (const std::exception& ex) {
        // An invalid column, or any other failure of the query, is reported and leaves only this
        // field blank.
        TratarExcecaoBanco("TfmNotaFiscalImpressao.CampoPersonalizado", ex);
        return {};
    }
}
