/*
 * Composes an invoice whose form is one page-high band: header, item columns and footer lie at
 * fixed places and repeat on every form. AbrirDocumento has to come first, because
 * CarregarConfiguracao reads fields of the open document while it places elements and stores
 * options. A print run then resets its state and builds the information block in
 * QuickRepBeforePrint, and each page start lets ImprimirProdutosServicos continue from the current
 * item. Texts travel through legendas_ and memos_, keyed by lower-case element name, and enter the
 * elements in the OnPrint handlers. The composition raises bNovoForm when items remain, and the
 * band's NeedData turns that into another form.
 */
#include "printing/uNotaFiscalImpressao2.h"
#include "core/uChaves.h"
#include "printing/uNotaFiscalImpressaoInterno.h"
#include "printing/uNotaFiscalLayout.h"
#include "printing/uNotaFiscalMensagens.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/FieldFormat.h"
#include "platform/report/Template.h"
#include "reports/uVisualizadorRelatorio.h"

using nfimp::F;
using nfimp::Vazio;

namespace {

// Products, brands, groups and operations are left-joined, so an item without a match still
// prints, with those columns null. ISSQN_ITEM is a rate and ISSQNVALOR the amount derived from it:
// 5 on an item total of 200.00 gives 10.00. The remark filter names null explicitly, because a
// comparison with null is not true in SQL and would drop items that have no remark.
const QString nfi2kSQLItens = QString(
    "select It.CODIGOPRODUTO, It.QUNATIDADEPRODUTO, It.VALOR_UNITARIOPRODUTO, It.VALOR_TOTAL_UNIT, "
    "It.OBSERVACAO_PRODUTO, It.TOTAL_IPI_ITEM, It.ICMS_ITEM, It.IPI_ITEM, It.MEITCFOP, It.AOCODIGO, It.SEQUENCIA, "
    "It.VEITSEQUENCIA, It.MEITNUMEROSERIE, Prod.AIQ_IPI, Prod.PRDESCRICAOCOMERCIAL, Prod.NO_VOLUMES, Prod.DESCRICAO, "
    "Prod.AUX2 as ST, Prod.TIPO_SUB_TRIB, Prod.COM_FAB_S_FS, Prod.PERCENTUAL_ICMS, Prod.UNIDADE_MEDIDA as UNIDADEPRODUTO, "
    "It.UNIDADE_MEDIDA as UNIDADEPEDIDO, It.DESCONTOPRODUTO, Prod.ICMS_PARA_REDUCAO, Prod.COMPLEMENTO_DESC, "
    "It.ISSQN_ITEM as ISSQNPERCENTUAL, (It.ISSQN_ITEM / 100.00) * It.VALOR_TOTAL_UNIT as ISSQNVALOR, cf.DESCRICAO_CF, "
    "Prod.PRORIGEMFISCAL, Mar.MARCA, Prod.NCCODIGO, Gru.DESCRICAO as DESCRICAOGRUPO, OPIt.COD_TRIB, OPIt.OFORIGEM "
    "from ACEM14IT It left join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO "
    "left join AFVC1201 cf on cf.CODIGO = Prod.CLASSIFICACAO_FISCAL left join ACEC1301 Mar on Mar.CODIGO = Prod.COD_EMB_COLECAO "
    "left join ACEC1201 Gru on Gru.CODIGO = Prod.GRUPO left join AFVC0901 OPIt on OPIt.COD_OP = ") +
    chaves::SQLOperacao("It.MEITCFOP") + " "
    "where It.DOCUMENTO = :Documento and It.COD_OP = :operacao and It.MELOCAL = :meLocal and It.SERIE = :Serie and "
    "It.COD_CLI = :Cod_Cli and (upper(It.OBSERVACAO_PRODUTO) <> 'COLECAO FECHADA' or It.OBSERVACAO_PRODUTO is null)";
// Registers the same string the constructor gives to quProdutos, so a change to the statement
// reaches both. It must stay below nfi2kSQLItens.
const RegistroInstrucoes nfi2kInstrucoes{"TqrNotaFiscalImpressao2", [] { return QStringList{nfi2kSQLItens}; }};

// The columns of the item texts and the blanks that keep them in step with the description.
struct nfi2Coluna {
    // Spelled as in the template, since El looks it up by this name; the memo key is its
    // lower-case form.
    const char* elemento;
    // How many blanks make up one filler line in this column.
    int brancos;
};
// Each column listed here gets one line per product plus filler lines. The description is left out
// because its line count is what the others are filled up to. A column that receives item lines
// but is missing here would drift upwards after the first description of several lines.
const nfi2Coluna nfi2kColunas[] = {
    {"qrdbCodigo", 4}, {"qrdbICMS", 4}, {"qrdbValUnit", 4}, {"qrdbDesconto", 4}, {"qrdbIPI", 4}, {"qrdbSitTrib", 4},
    {"qrdbValorTotal", 4}, {"qrdbUnMed", 3}, {"qrteValUnitIPI", 3}, {"qrdbQtde", 5},
};

// Lines 2-35, 46-47 and 60-127: left and page top of one element each.
struct nfi2Posicao {
    // The line holding the left; the top is on the next one.
    int linha;
    const char* elemento;
};
// Each entry uses two lines: {8, "qrdbCFOP"} takes its left from 8 and its top from 9.
// CarregarConfiguracao needs all of them, and one absent line ends the loading with a warning.
// Entries below 36 also tell how far down the header reaches, so a new header field belongs in
// that range.
const nfi2Posicao nfi2kPosicoes[] = {
    {2, "qrEntrada"}, {4, "qrSaida"}, {6, "qrdbNatureza"}, {8, "qrdbCFOP"}, {10, "qrbdNumeroNF"}, {12, "qrdbDataSaida"},
    {14, "qrdbHora"}, {16, "qrdbNome"}, {18, "qrdbCNPJ"}, {20, "qrdbEndereco"}, {22, "qrdbData"}, {24, "qrdbCEP"},
    {26, "qrdbCidade"}, {28, "qrdbFone"}, {30, "qrdbUF"}, {32, "qrdbIE"}, {34, "qrdbBairro"}, {46, "qrlaFatura"},
    {60, "qrdbValICMS"}, {62, "qrdbBCISubst"}, {64, "qrdbValorICMSSubst"}, {66, "qrdbValTotProd"}, {68, "qrdbValFrete"},
    {70, "qrdbBCI"}, {72, "qrdbDespesa"}, {74, "qrdbValTotIPI"}, {76, "qrdbValTotNota"}, {78, "qrdbValSeg"},
    {80, "qrdbInfoComplementares"}, {82, "qrdbNumeroNFInferior"}, {84, "qrdbTnome"}, {86, "qrdbTFrete"},
    {88, "qrdbTPlaca"}, {90, "qrdbTPlacaUF"}, {92, "qrdbTEndereco"}, {94, "qrdbTCidade"}, {96, "qrdbTUF"},
    {98, "qrdbTIE"}, {100, "qrdbTQtde"}, {102, "qrbdEspecie"}, {104, "qrdbMarca"}, {106, "qrdbTNumero"},
    {108, "qrdbTPesoBruto"}, {110, "qrdbTPesoLiq"}, {112, "qrdbTCNPJ"}, {116, "qrmeSrvDesc"}, {118, "qrmeSrvIM"},
    {120, "qrmeSrvVal"}, {122, "qrmeSrvValISS"}, {124, "qrmeSrvISS"}, {126, "qrlaSrvValorTotal"},
};
// Lines 38-59: the item columns take left and top, line 36 their height.
const nfi2Posicao nfi2kItens[] = {
    {38, "qrdbCodigo"}, {40, "qrdbDescricao"}, {42, "qrdbSitTrib"}, {44, "qrdbUnMed"}, {48, "qrdbValUnit"},
    {50, "qrdbDesconto"}, {52, "qrdbValorTotal"}, {54, "qrdbICMS"}, {56, "qrdbIPI"}, {58, "qrdbQtde"},
};

// Thrown by the line readers of CarregarConfiguracao when the file has no such line. It does not
// derive from std::exception, so it can be caught apart from a failed conversion: the required
// part reports it, while the tolerant steps simply end.
struct nfi2LinhaAusente {};

// Tells which TIPO_OP values find their item text in AUGC70OB under OBID 'D'; for the others the
// lookup uses 'V'.
bool nfi2Entrada(const QString& t) { return t == "5" || t == "A" || t == "D" || t == "0"; }

} // namespace

// Both queries share one connection and transaction, so header and items are read in the same
// context. The datasets are bound under the names "quNotaFiscal" and "quProdutos". LigaEventos has
// to come last, as it walks the bands of the loaded template and attaches a handler to each
// object.
TqrNotaFiscalImpressao2::TqrNotaFiscalImpressao2()
    : quNotaFiscal(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quNotaFiscal"),
      quProdutos(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutos")
{
    nfimp::PreparaNotaFiscal(quNotaFiscal, "TqrNotaFiscalImpressao2");
    quProdutos.SetSQLText(nfi2kSQLItens);
    relatorio_ = report::Template::Load(":/impressao/qrNotaFiscalImpressao2.json");
    relatorio_->SetDataSet("quNotaFiscal", &quNotaFiscal);
    relatorio_->SetDataSet("quProdutos", &quProdutos);
    LigaEventos();
}

TqrNotaFiscalImpressao2::~TqrNotaFiscalImpressao2() = default;

// Throws instead of returning null, so callers can use the reference at once. During
// CarregarConfiguracao a name unknown to the template therefore ends up in the std::exception
// handlers and is reported like a bad layout line.
report::ReportObject& TqrNotaFiscalImpressao2::El(const QString& nome) const
{
    report::ReportObject* o = relatorio_->FindObject(nome);
    if (!o)
        throw std::runtime_error(("Elemento " + nome + " não encontrado.").toStdString());
    return *o;
}

QString TqrNotaFiscalImpressao2::T(const char* campo) const { return nfimp::CampoTexto(quNotaFiscal, campo); }

double TqrNotaFiscalImpressao2::N(const char* campo) const { return nfimp::CampoNumero(quNotaFiscal, campo); }

// Reads the row quProdutos stands on, so the answer changes with each Next(); everything about an
// item must be composed before the cursor moves.
QString TqrNotaFiscalImpressao2::P(const char* campo) const { return nfimp::CampoTexto(quProdutos, campo); }

double TqrNotaFiscalImpressao2::PN(const char* campo) const { return nfimp::CampoNumero(quProdutos, campo); }

QString TqrNotaFiscalImpressao2::EA(const char* parametro) const { return dmGlobal->ParamEmpresa(parametro); }

// The series comes last here but first in nfimp::AbreNotaFiscal. All five keys are strings, so a
// swapped pair compiles and simply finds another document or none.
void TqrNotaFiscalImpressao2::AbrirDocumento(const QString& documento, const QString& filial, const QString& operacao,
                                             const QString& cliente, const QString& serie)
{
    nfimp::AbreNotaFiscal(quNotaFiscal, serie, documento, filial, operacao, cliente);
    quProdutos.Close();
    // Going through a number removes leading zeros: "000123" is bound as "123". Text that is not a
    // number becomes "0". Branch, series and customer are bound exactly as given.
    quProdutos.ParamByName("Documento").SetAsString(QString::number(documento.toLongLong()));
    quProdutos.ParamByName("operacao").SetAsString(QString::number(operacao.toLongLong()));
    quProdutos.ParamByName("meLocal").SetAsString(filial);
    quProdutos.ParamByName("Serie").SetAsString(serie);
    quProdutos.ParamByName("Cod_Cli").SetAsString(cliente);
    quProdutos.Open();
    // All rows are fetched before composing because the last item is recognised by comparing RecNo
    // with RecordCount.
    quProdutos.FetchAll();
    quProdutos.First();
}

void TqrNotaFiscalImpressao2::Visualizar() { relatorio_->Preview(); }

report::PrintResult TqrNotaFiscalImpressao2::Imprimir(const ui::PrintOptions& opcoes)
{
    return relatorio_->Print(opcoes);
}

// The handlers capture this object, so it must stay alive and in place for as long as the report
// can run. Page start composes the items before the band's objects print them.
void TqrNotaFiscalImpressao2::LigaEventos()
{
    report::Report& r = *relatorio_;
    r.BeforePrint = [this](report::Report&) { QuickRepBeforePrint(); };
    r.OnStartPage = [this](report::Report&, int pagina) {
        pagina_ = pagina;
        QuickRepStartPage();
    };
    r.OnPreview = [](report::Report& rel, report::PreparedReport&) { VisualizaRelatorio(rel); };
    // one form per page: a page ends where the composition stopped and the next one continues from there
    r.FindBand("qrbnFormulario")->NeedData = [this](report::Band&, bool& mais) {
        // The first form is granted without looking at the items, so a document with none still
        // prints its header and footer. The flag is raised again by QuickRepBeforePrint for each
        // run.
        if (std::exchange(bPrimeiraPagina, false)) {
            mais = true;
            return;
        }
        // bNovoForm was left by the composition of the page just finished: true means it stopped
        // with items still to come. The new page then starts the next composition through
        // OnStartPage.
        mais = bNovoForm && EA("NFCONTINUA") == "S";
        if (mais)
            relatorio_->NewPage();
    };
    // Keys are lower-case element names. A rule receives the text after any caption or memo has
    // replaced it, and may overwrite it.
    impressao_ = {
        {"qrlafatura", [this](QString& t) { t = qrlaFaturaPrint(); }},
        {"qrtebanco", [this](QString& t) {
             t = Memo("qrdbInfoComplementares").join('\n').contains("Banco: ") ? QString() : "Banco: " + NFRetornarBancoNome();
         }},
        {"qrlasrvvalortotal", [this](QString& t) { t = N("MEVALORSERVICO") > 0 ? F(N("MEVALORSERVICO")) : QString(); }},
        {"qrdbnome", [this](QString& t) {
             t = OpcaoLayout(217) == "Sim" ? T("DESREMNOME") : T("DESREMCODIGO") + "-" + T("DESREMNOME");
         }},
        {"qrdbcep", [](QString& t) {
             // "01310100" becomes "01310-100"; a value that already has a hyphen stays as it is.
             if (!t.contains('-'))
                 t = t.mid(0, 5) + "-" + t.mid(5, 3);
         }},
        {"qrdbcfop", [](QString& t) { t = nfimp::TextoCFOP(t); }},
    };
    for (const auto& b : r.Bands())
        for (const auto& o : b->Objects()) {
            const QString nome = o->Name;
            const bool dado = o->Kind == report::ObjectKind::DataText;
            // The order decides what prints: a caption wins over a memo, either replaces the
            // field's own text, then the element's rule runs, and the mask comes last so that
            // nothing can overwrite it. The mask touches data texts more than 10 units below the
            // code column. With qrdbCodigo at 900, a field at 905 keeps its value and one at 1500
            // shows "XXX".
            o->OnPrint = [this, nome, dado](QString& texto) {
                const QString chave = nome.toLower();
                if (legendas_.contains(chave))
                    texto = legendas_.value(chave);
                else if (memos_.contains(chave))
                    texto = memos_.value(chave).join('\n');
                const auto regra = impressao_.constFind(chave);
                if (regra != impressao_.constEnd())
                    regra.value()(texto);
                // forms before the last show "XXX" in the footer values
                if (dado && bMascara && El(nome).Top > El("qrdbCodigo").Top + 10)
                    texto = "XXX";
            };
        }
}

// Runs before the first page of each preview or print. Rewinding the items and clearing the flags
// lets a second run start again from the first item. The information block is assembled here once
// from document, parameters and layout options, so CarregarConfiguracao must have run before.
void TqrNotaFiscalImpressao2::QuickRepBeforePrint()
{
    TraceScope t("TqrNotaFiscalImpressao2.QuickRepBeforePrint");
    quProdutos.First();
    bNovoForm = false;
    bPrimeiraPagina = true;
    rTotalServico = 0;
    iContadorLegenda = 0;
    // 1.2: every element lies on the page already and repeats on every form
    const bool saida = quNotaFiscal.FieldByName("ENTRADA_SAIDA").DisplayText().toUpper() == "S";
    // Anything other than "S", an empty value included, marks the entry box.
    legendas_["qrsaida"] = saida ? "X" : QString();
    legendas_["qrentrada"] = saida ? QString() : "X";
    QStringList b;
    if (!Vazio(quNotaFiscal.FieldByName("OBSERVACAO_NF").DisplayText()))
        b << quNotaFiscal.FieldByName("OBSERVACAO_NF").DisplayText();
    if (OpcaoLayout(293) != "Mesma Linha" && OpcaoLayout(214) != "Sim" && EA("NFCALCULAPORITEM") != "S") {
        const QString cfop = T("COD_NATUREZA");
        const QString m[4] = {T("MENSAGEM0"), T("MENSAGEM1"), T("MENSAGEM2"), T("MENSAGEM3")};
        // For a code such as "6352", with '3' in second place, the first three messages are cut
        // into pieces of 30 characters, two at most: one of 45 characters gives lines of 30 and
        // 15. The fourth message goes in whole.
        if (cfop.size() > 2 && cfop[1] == '3') {
            for (int i = 0; i < 3; ++i)
                for (const QString& parte : {m[i].mid(0, 30), m[i].mid(30, 30)})
                    if (!parte.isEmpty())
                        b << parte;
            if (!m[3].isEmpty())
                b << m[3];
        } else {
            for (const QString& x : m)
                if (!Vazio(x))
                    b << x;
        }
    }
    // CarregarConfiguracao turns this option into "Não" once the terms have their own element on
    // the form, except for "Dias", which is kept and excluded here by name. Either way the terms
    // do not appear a second time in this block.
    const QString l130 = OpcaoLayout(130);
    if (l130 != QString::fromUtf8("Não") && l130 != "Dias" && l130 != QString::fromUtf8("Cabeçalho") && !Vazio(T("DESCRICAO")))
        b << QString::fromUtf8("Condição Pgto: ") + T("DESCRICAO") + " - " + T("TIPO_PAGAMENTO");
    if (T("ENTRADA_SAIDA") == "S") {
        const QString ent = T("CODIGO_ENTREGA"), endEnt = T("ENDERECO_ENTREGA");
        if (!Vazio(ent) && ent != "01" && T("ENTENDERECO").size() > 5) {
            b << "Entrega  : " + T("ENTNOME");
            b << "End.     : " + T("ENTENDERECO") + " - Bairro: " + T("ENTBAIRRO") + " - CEP: " + T("ENTCEP");
            b << "Cidade/UF: " + T("ENTCIDADE") + "/" + T("ENTESTADO");
        } else if (!endEnt.isEmpty() && endEnt != " " && endEnt.toUpper() != "O MESMO") {
            if (OpcaoLayout(202) == "Sim")
                b << QString::fromUtf8("Razão Social:") + T("CLINOME");
            b << "Entrega: " + endEnt + " - Bairro: " + T("BAIRRO_ENTREGA") + " - CEP: " + T("CEP_ENTREGA");
            b << "         Cidade/UF: " + T("CIDADE_ENTREGA") + "/" + T("ESTADO_ENTREGA");
        } else if (OpcaoLayout(202) == "Sim") {
            b << QString::fromUtf8("Razão Social:") + T("CLINOME");
            b << "Entrega  : " + T("CLIENDERECO") + " - Bairro: " + T("CLIBAIRRO") + " - CEP: " + T("CLICEP");
            b << "Cidade/UF: " + T("CLICIDADE") + "/" + T("CLIESTADO");
        }
    }
    {
        QString s;
        // The trade name is preferred and the full name is the fallback, each needing at least
        // three characters. "Representante" is excluded because that setting keeps its value when
        // the seller has a separate element on the form.
        const QString l132 = OpcaoLayout(132);
        if (l132 != QString::fromUtf8("Não") && l132 != "Representante" && !Vazio(T("VENDEDOR_DOC")) && T("ENTRADA_SAIDA") != "E") {
            if (T("NOMEFANTASIAVENDEDOR").size() >= 3)
                s = "Vendedor: " + T("NOMEFANTASIAVENDEDOR");
            else if (T("NOMEVENDEDOR").size() > 2)
                s = "Vendedor: " + T("NOMEVENDEDOR");
        }
        const QString o = OpcaoLayout(133) != QString::fromUtf8("Não") ? "Pedido: " + T("COD_PEDIDO") : QString();
        if (!Vazio(o + "   " + s))
            b << o + "   " + s;
    }
    if (!Vazio(OpcaoLayout(137)))
        b << OpcaoLayout(137);
    if (!Vazio(OpcaoLayout(138)) && T("ASSUME_ICMS_SN") == "N" && N("PERC_CALC") > 0)
        b << OpcaoLayout(138);
    // Counterpart of the condition on the header's messages: when the invoice is calculated per
    // item, each item's operation supplies its own text.
    if (EA("NFCALCULAPORITEM") == "S") {
        const QString m = RetornaMensagemOperacaoItens();
        if (!Vazio(m))
            b << m;
    }
    if (!Vazio(T("FOCODIGOREDESPACHO")))
        memos_["qrmeredespacho"] = {T("REDESCIDADE") + "/" + T("REDESESTADO"),
                                    T("REDESENDERECO") + "  Bairro: " + T("REDESBAIRRO") + "  CEP: " + T("REDESCEP")};
    if (OpcaoLayout(228) == "Sim") {
        const QString v = nfimp::Texto("select VOTEXTO from AVEC85VO where VECODIGO = ?", {T("COD_PEDIDO")});
        if (!Vazio(v))
            b << v;
    }
    // The key is branch, document, series, operation and customer joined without separators, so
    // each part must be written exactly as it was when the text was stored. Sequence -2 picks one
    // particular text, apart from the item texts, which are looked up by item sequence.
    if (EA("NFE") == "S" && SerieNFe(T("SERIE_DOC")))
        b << nfimp::Texto("select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'M' and OBSEQUENCIA = -2",
                          {T("LOCAL_DOC") + T("DOCUMENTO") + T("SERIE_DOC") + T("OPERACAO_DOC") + T("COD_CLI")})
                 .trimmed();
    // Looks through everything gathered so far, so a remark that already contains "Banco: " stops
    // the bank from being added again. It has to stay after the other sources.
    if (!b.join('\n').contains("Banco: "))
        b << "Banco: " + NFRetornarBancoNome();
    if (OpcaoLayout(227) == "Mensagem Valor Aproximado dos Tributos" && dmFiscal())
        b << dmFiscal()->RetornaMensagemIBPT(N("MEVALORIBPTFED"), N("MEVALORIBPTEST"), N("MEVALORIBPTMUN"),
                                             N("MEVALORTOTALIMPOSTOS"), N("TOTAL_PRODUTOS"));
    // Assigned rather than appended, so a print after a preview replaces the block instead of
    // doubling it.
    memos_["qrdbinfocomplementares"] = b;
}

// The reset matters on the last form. When the remaining items run out, the paging test inside the
// loop is skipped and nothing there clears the flag, so a value left from the previous form would
// keep asking for new ones.
void TqrNotaFiscalImpressao2::QuickRepStartPage()
{
    bNovoForm = false;
    ImprimirProdutosServicos();
}

// Fills one form. The cursor is not rewound, so a call continues with the first item the previous
// form left out. Each item goes either to the product columns or to the service memos, then the
// columns are levelled, and after moving on the code decides whether the form is full.
void TqrNotaFiscalImpressao2::ImprimirProdutosServicos()
{
    TraceScope t("TqrNotaFiscalImpressao2.ImprimirProdutosServicos");
    // Memos belong to one page, so the items of the previous form are cleared. Indexing also
    // creates the entry if it is missing, which makes the element print an empty memo instead of
    // the field value of the current row.
    for (const nfi2Coluna& c : nfi2kColunas)
        memos_[QString(c.elemento).toLower()].clear();
    for (const char* m : {"qrdbDescricao", "qrmeSrvDesc", "qrmeSrvVal", "qrmeSrvIM", "qrmeSrvISS", "qrmeSrvValISS"})
        memos_[QString(m).toLower()].clear();
    // Footer values print by default; the mask is raised only when the loop stops with items left,
    // so the last form shows the real totals.
    bMascara = false;
    try {
        while (quProdutos.Active() && !quProdutos.Eof()) {
            // "7" sends the item to the service memos; any other value is treated as a product.
            const bool servico = P("COM_FAB_S_FS") == "7";
            if (!servico) {
                Linha("qrdbCodigo", P("CODIGOPRODUTO"));
                Linha("qrdbDescricao", " " + RetornaDescricaoItem());
                Linha("qrdbUnMed", P("UNIDADEPRODUTO"));
                Linha("qrdbQtde", db::FormatFloat("", PN("QUNATIDADEPRODUTO")));
                Linha("qrdbValUnit", F(PN("VALOR_UNITARIOPRODUTO")));
                Linha("qrdbValorTotal", F(PN("VALOR_TOTAL_UNIT")));
                Linha("qrdbDesconto", db::FormatFloat("", PN("DESCONTOPRODUTO")));
                Linha("qrteValUnitIPI", F(PN("TOTAL_IPI_ITEM")));
                Linha("qrdbIPI", db::FormatFloat("", PN("IPI_ITEM")));
                Linha("qrdbICMS", db::FormatFloat("", PN("ICMS_ITEM")));
                // The tax code is an origin followed by a situation, for example "0" and "60"
                // printed as "060". The operation of the item is asked first, then the operation
                // of the document, then the product's own registration; origin and situation are
                // taken from the same source.
                Linha("qrdbSitTrib", !Vazio(P("COD_TRIB")) ? P("OFORIGEM") + P("COD_TRIB")
                                     : !Vazio(T("COD_TRIB")) ? T("OFORIGEM") + T("COD_TRIB")
                                                              : P("PRORIGEMFISCAL") + P("ST"));
            }
            // The discount in money is the gross amount less the item total: 3 units at 10.00 with
            // a total of 27.00 give 3.00. It takes a line of its own in the description, which the
            // levelling loop below then matches with blanks in the other columns.
            if (EA("VALORUNITARIONF") == "3" && PN("DESCONTOPRODUTO") > 0)
                Linha("qrdbDescricao", "Desconto do Item: R$ " +
                                           F(PN("VALOR_UNITARIOPRODUTO") * PN("QUNATIDADEPRODUTO") - PN("VALOR_TOTAL_UNIT")));
            if (servico) {
                for (const char* e : {"qrmeSrvDesc", "qrmeSrvVal", "qrmeSrvISS", "qrmeSrvValISS", "qrmeSrvIM", "qrlaSrvValorTotal"})
                    El(e).Enabled = true;
                const QString p = OpcaoLayout(160) == "Sim"
                                      ? nfimp::Texto("select AOCODIGO from AATC01AO where VECODIGO = ?", {T("COD_PEDIDO")}) + " - "
                                      : QString();
                QString o1, o2;
                if (OpcaoLayout(161) == "Sim") {
                    o1 = P("OBSERVACAO_PRODUTO");
                    // The text stored for this item of the document comes first; if it is empty,
                    // the text of the order item ('V', by order code and order sequence) is used.
                    o2 = nfimp::Texto("select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'M' and OBSEQUENCIA = ?",
                                      {T("LOCAL_DOC") + T("DOCUMENTO") + "01" + T("OPERACAO_DOC") + T("COD_CLI"), P("SEQUENCIA")})
                             .trimmed();
                    if (o2.isEmpty())
                        o2 = nfimp::Texto("select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'V' and OBSEQUENCIA = ?",
                                          {T("COD_PEDIDO"), P("VEITSEQUENCIA")})
                                 .trimmed();
                }
                const QString c = EA("IMPRIMIRCOMPLPRODNF");
                QString texto;
                // For a generic product the registered DESCRICAO is left out and the remark stands
                // in for it. For the others the parameter sets the order: "A" puts the complement
                // before the remark, "S" after it, "P" uses the commercial description, and any
                // other value omits the complement.
                if (ProdutoGenerico(P("CODIGOPRODUTO")))
                    texto = !Vazio(P("OBSERVACAO_PRODUTO")) ? P("OBSERVACAO_PRODUTO") + " " + o1 + " " + o2
                            : !Vazio(o2)                     ? o1.trimmed() + " " + o2.trimmed()
                                                             : o1.trimmed();
                else if (c == "A")
                    texto = " " + p + " " + P("DESCRICAO") + " " + P("COMPLEMENTO_DESC") + " " + o1;
                else if (c == "S")
                    texto = " " + p + " " + P("DESCRICAO") + " " + o1 + " " + P("COMPLEMENTO_DESC");
                else if (c == "P")
                    texto = P("PRDESCRICAOCOMERCIAL") + " " + o1 + " " + o2;
                else
                    texto = " " + p + " " + P("DESCRICAO") + " " + o1;
                // Keeps a service from printing without a description: if nothing else was found,
                // the stored text is used alone. With "P" that text has already been joined above.
                if (c != "P" && !Vazio(o2) && Vazio(texto))
                    texto = o2.trimmed();
                Linha("qrmeSrvDesc", texto);
                Linha("qrmeSrvVal", F(PN("VALOR_TOTAL_UNIT")));
                // Brings the value memo up to the length of the description, so the next service's
                // value starts beside the first line of its own description. A description of
                // three lines adds two blank lines here.
                while (Memo("qrmeSrvVal").size() < Memo("qrmeSrvDesc").size())
                    Linha("qrmeSrvVal", QString(7, ' '));
                Linha("qrmeSrvISS", F(PN("ISSQNPERCENTUAL")));
                Linha("qrmeSrvValISS", F(PN("ISSQNVALOR")));
                // Assigned, not appended: one municipal registration covers all services on the
                // form.
                memos_["qrmesrvim"] = {EA("INSC_MUN")};
                rTotalServico += PN("VALOR_TOTAL_UNIT");
            }
            if (El("qrmeDescCF").Enabled) {
                QStringList memo = Memo("qrmeDescCF");
                AdicionaCasoNaoConste(P("DESCRICAO_CF"), memo, false, iContadorLegenda);
                memos_["qrmedesccf"] = memo;
            }
            // The fixed messages are added to the description under the last item. This must
            // happen before the levelling loop, so that their lines also get blanks in the other
            // columns.
            if (quProdutos.RecNo() == quProdutos.RecordCount())
                VerificaMensagensFixas();
            // Adds one filler line to every column per pass until the code column is as long as
            // the description: with 1 code line and 3 description lines, two passes. The loop ends
            // because qrdbCodigo is itself in nfi2kColunas; it must not be removed from that
            // table.
            while (Memo("qrdbCodigo").size() < Memo("qrdbDescricao").size())
                for (const nfi2Coluna& col : nfi2kColunas)
                    Linha(col.elemento, QString(col.brancos, ' '));
            quProdutos.Next();
            if (EA("NFCONTINUA") == "S" && !quProdutos.Eof()) {
                bNovoForm = bMascara = false;
                // The page number divides below, so it is kept at 1 or more.
                const int n = std::max(1, pagina_);
                // After Next(), RecNo() - 1 is the number of items composed on all forms so far,
                // and dividing by the page number compares it with the limit per form. With a
                // limit of 10, form 1 stops at record 11 (10 / 1) and form 2 at record 21 (20 /
                // 2). A parameter that is not a number reads as 0 and gives one item per form.
                if (double(quProdutos.RecNo() - 1) / n >= EA("PRODUTOSPORNOTAFISCAL").toDouble()) {
                    // One flag asks NeedData for another form, the other hides the footer values
                    // on this one. The cursor already stands on the first item of the next form.
                    bNovoForm = bMascara = true;
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        // the page prints what was composed
        Log("TqrNotaFiscalImpressao2.ImprimirProdutosServicos", TratarExcecao(e));
    }
}

// Builds the text step by step from the registered description. Some steps append and others
// replace everything gathered so far, so their order decides the result and a new step must be
// placed with that in mind.
QString TqrNotaFiscalImpressao2::RetornaDescricaoItem()
{
    const QString c = EA("IMPRIMIRCOMPLPRODNF");
    QString v = P("DESCRICAO");
    // With "M" the description comes from the sales group of the order item. If the lookup fails,
    // the user is warned and v keeps the product's DESCRICAO, so the item still prints.
    if (c == "M") {
        try {
            v = nfimp::GrupoVendaItem(T("COD_PEDIDO"), P("CODIGOPRODUTO"), P("VEITSEQUENCIA"), P("DESCRICAOGRUPO"));
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TqrNotaFiscalImpressao2.RetornaGrupoVendaItem", e);
            MostraAviso(QString::fromUtf8("Falha ao pegar descrição do grupo.") + "\r" + TratarExcecao(e));
        }
        // The measures of the order item are read as text and joined, so "1.20" and "0.80" add "
        // 1.20 X 0.80". An item without measures adds nothing.
        const QStringList medidas = nfimp::Lista("select cast(VEMEMEDIDA1 as varchar(20)) from AVEC85VEME where VECODIGO = ? "
                                                 "and VEITCODIGO = ? and PRCODIGO = ?",
                                                 {T("COD_PEDIDO"), P("VEITSEQUENCIA"), P("CODIGOPRODUTO")});
        if (!medidas.isEmpty())
            v += " " + medidas.join(" X ");
    }
    // A generic product has its description replaced by the item's remark, whatever the step above
    // found. For the types accepted by nfi2Entrada, the text stored under 'D' for the order item
    // takes its place in turn.
    if (ProdutoGenerico(P("CODIGOPRODUTO"))) {
        v = quProdutos.FieldByName("OBSERVACAO_PRODUTO").DisplayText();
        if (nfi2Entrada(T("TIPO_OP")))
            v = nfimp::Texto("select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'D' and OBSEQUENCIA = ?",
                             {T("COD_PEDIDO"), P("VEITSEQUENCIA")});
    } else if (c == "A") {
        v = P("DESCRICAO") + " " + P("COMPLEMENTO_DESC");
    } else if (c == "O") {
        v = P("DESCRICAO") + " " + P("OBSERVACAO_PRODUTO");
    } else if (c == "C" && !Vazio(P("COMPLEMENTO_DESC"))) {
        v += " " + P("COMPLEMENTO_DESC");
    }
    if (P("COM_FAB_S_FS") == "7")
        v += " " + P("OBSERVACAO_PRODUTO");
    // The customer's own wording for the product, matched without regard to case in the product
    // code. It is added to the description, not put in its place.
    if (EA("NFDESCRICAOALT") == "S") {
        const QString d = nfimp::Texto("select DADESCRICAO from ACEC11DA where DACODIGOEMITENTE = ? and DAIDENTIFICADOR = 'C' "
                                       "and upper(PRCODIGO) = upper(?)",
                                       {T("COD_CLI"), P("CODIGOPRODUTO")});
        if (!d.isEmpty())
            v += " " + d;
    }
    if (EA("GPGERANS") == "S" && !P("MEITNUMEROSERIE").isEmpty())
        v += " NS:" + P("MEITNUMEROSERIE");
    // Starts again from DESCRICAO, so additions made above do not carry over when an NCM
    // description is found; the texts below are applied afterwards.
    if (OpcaoLayout(216) == "Sim") {
        const QString ncm = nfimp::Texto("select NCDESCRICAO from ACEC15NC where NCCODIGO = ?", {P("NCCODIGO")});
        if (!Vazio(ncm))
            v = "NCM " + ncm + " - " + P("DESCRICAO");
    }
    // "P" in the complement parameter enters here whatever NFIMPRIMIROBS says, while "A" counts
    // only for TIPO_OP "9".
    const QString obs = EA("NFIMPRIMIROBS");
    if (obs == "S" || obs == "1" || obs == "P" || c == "P" || (obs == "A" && T("TIPO_OP") == "9")) {
        const QString texto = nfimp::Texto("select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = ? and OBSEQUENCIA = ?",
                                           {T("COD_PEDIDO"), nfi2Entrada(T("TIPO_OP")) ? "D" : "V", P("VEITSEQUENCIA")});
        // Without "P" the order item's text is appended, and a single character is ignored. With
        // "P" the line is rebuilt from the commercial description, even if the text is empty.
        if (c != "P" && texto.trimmed().size() > 1)
            v += " " + texto;
        else if (c == "P")
            v = P("PRDESCRICAOCOMERCIAL") + " " + texto;
        // A text stored for this item of the document itself has the last word and replaces
        // whatever came from the order.
        const QString item = nfimp::Texto("select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'M' and OBSEQUENCIA = ?",
                                          {T("LOCAL_DOC") + T("DOCUMENTO") + "01" + T("OPERACAO_DOC") + T("COD_CLI"), P("SEQUENCIA")});
        if (!Vazio(item))
            v = P("PRDESCRICAOCOMERCIAL") + " " + item;
    }
    return v;
}

// Writes the closing messages into the description column. It depends on being called while the
// last item is current and before the columns are levelled; the lambda puts an empty line before a
// message to set it off from the items.
void TqrNotaFiscalImpressao2::VerificaMensagensFixas()
{
    auto aposBranco = [this](const QString& l) {
        Linha("qrdbDescricao", QString());
        Linha("qrdbDescricao", l);
    };
    if (N("MEFUNRURAL") > 0)
        aposBranco("Funrural: R$ " + F(N("MEFUNRURAL")));
    if (EA("VALORUNITARIONF") != "2" && N("DESCONTO_GERAL") > 0) {
        Linha("qrdbDescricao", "Desconto");
        El("qrteDesconto").Enabled = true;
    }
    if (!Vazio(OpcaoLayout(145)))
        aposBranco(OpcaoLayout(145));
    if (OpcaoLayout(213) == "Sim") {
        const QString totais = RetornaTotalPorCFOP();
        if (!totais.isEmpty())
            aposBranco(totais);
    }
    if (OpcaoLayout(214) == "Sim" && !T("MENSAGEM0").isEmpty())
        aposBranco(T("MENSAGEM0") + T("MENSAGEM1") + T("MENSAGEM2") + T("MENSAGEM3") + T("MENSAGEM4"));
    if (!Vazio(OpcaoLayout(215)) && PossuiProdutoImune())
        aposBranco(OpcaoLayout(215) + QString::fromUtf8(" Inscrição GP:") + T("CLINSCRICAOGP"));
}

// The query runs only if the customer has a GP registration; without one the answer is false at
// once.
bool TqrNotaFiscalImpressao2::PossuiProdutoImune()
{
    return !Vazio(T("CLINSCRICAOGP")) &&
           nfimp::Numero("select count(*) from ACEM14IT It join ACEC1101 p on p.CODIGO = It.CODIGOPRODUTO where "
                         "It.DOCUMENTO = ? and It.SERIE = '01' and p.PRIMUNE = 'S'",
                         {T("DOCUMENTO").toLongLong()}) > 0;
}

// Sums the product items by CFOP and returns text only for two or more groups, since a single one
// adds nothing to the code in the header. Items whose operation has no code are shown under the
// document's own. Services are left out, while the explicit null test keeps items whose product
// was not found.
QString TqrNotaFiscalImpressao2::RetornaTotalPorCFOP()
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTotalCFOP2");
    nfimp::Abre(q,
                "select o.COD_NATUREZA, sum(It.VALOR_TOTAL_UNIT) from ACEM14IT It left join AFVC0901 o on o.COD_OP = " +
                    chaves::SQLOperacao("It.MEITCFOP") + " left join ACEC1101 p on p.CODIGO = It.CODIGOPRODUTO where It.DOCUMENTO = ? and It.SERIE = '01' "
                "and It.COD_CLI = ? and It.COD_OP = ? and It.MELOCAL = ? and (p.COM_FAB_S_FS <> '7' or p.COM_FAB_S_FS is "
                "null) group by 1 order by 1",
                {T("DOCUMENTO").toLongLong(), T("COD_CLI"), T("OPERACAO_DOC").toLongLong(), T("LOCAL_DOC")});
    QStringList l;
    for (q.First(); !q.Eof(); q.Next())
        l << "CFOP: " + (Vazio(q.Fields(0).AsString()) ? T("COD_NATUREZA") : q.Fields(0).AsString()) + "  R$ " +
                 F(q.Fields(1).AsFloat());
    return l.size() > 1 ? l.join("\r") : QString();
}

// The inner joins keep just the items whose operation has a message. Each contributes its
// description, a line break and its non-empty texts, in item sequence. With no such item the
// result is empty and the caller adds no line.
QString TqrNotaFiscalImpressao2::RetornaMensagemOperacaoItens()
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMensagemOperacao2");
    nfimp::Abre(q,
                "select m.DESCRICAO, m.MENSAGEM_1, m.MENSAGEM_2, m.MENSAGEM_3, m.MGTEXTO from ACEM14IT It join AFVC0901 o "
                "on o.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " join ALFC2601 m on m.CODIGO = o.COD_MENSAGEM where It.DOCUMENTO = ? and "
                "It.SERIE = ? and It.COD_CLI = ? and It.COD_OP = ? and It.MELOCAL = ? order by It.SEQUENCIA",
                {T("DOCUMENTO").toLongLong(), T("SERIE_DOC"), T("COD_CLI"), T("OPERACAO_DOC").toLongLong(), T("LOCAL_DOC")});
    QString r;
    for (q.First(); !q.Eof(); q.Next()) {
        r += q.Fields(0).AsString() + "\r";
        for (int i = 1; i < 5; ++i)
            if (!Vazio(q.Fields(i).AsString()))
                r += " " + q.Fields(i).AsString();
    }
    return r;
}

// Takes the bank from the document's instalments. If BCIMPRESSAONF is "S", the result has bank
// number, name, branch and account. Otherwise it falls back to the instalment with the highest
// sequence, searched without the series, and gives just bank code and name.
QString TqrNotaFiscalImpressao2::NFRetornarBancoNome()
{
    const QString banco = nfimp::Texto("select first 1 NUMERO_DO_BANCO from ACRC5001 where NUMERO_DOCUMENTO = ? and CRSERIE = ? "
                                       "and CODIGO_FILIAL = ? and CODIGO_CLIENTE = ?",
                                       {chaves::TextoDocumento(T("DOCUMENTO")), T("SERIE_DOC"), T("LOCAL_DOC"), T("COD_CLI")});
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quBancoNF2");
    nfimp::Abre(q, "select BCIMPRESSAONF, BCNUMERO, NOME_BANCO, COD_AGENCIA, NUMERO_CONTA_CORRENTE, BCDIGAGENCIACONTA from "
                   "AUGC0901 where CODIGO_BANCO = ?",
                {banco});
    if (!q.IsEmpty() && q.Fields(0).AsString() == "S")
        return " " + q.Fields(1).AsString() + " - " + q.Fields(2).AsString() + QString::fromUtf8(" - Agência: ") +
               q.Fields(3).AsString() + "-" + " Conta: " + q.Fields(4).AsString() + "-" + q.Fields(5).AsString();
    const QString ultimo = nfimp::Texto("select first 1 NUMERO_DO_BANCO from ACRC5001 where NUMERO_DOCUMENTO = ? and "
                                        "CODIGO_FILIAL = ? and CODIGO_CLIENTE = ? order by SEQUENCIA desc",
                                        {chaves::TextoDocumento(T("DOCUMENTO")), T("LOCAL_DOC"), T("COD_CLI")});
    return ultimo + " - " + nfimp::Texto("select NOME_BANCO from AUGC0901 where CODIGO_BANCO = ?", {ultimo});
}

QString TqrNotaFiscalImpressao2::qrlaFaturaPrint()
{
    const QString d = std::abs(El("qrlaFatura").Width - 2200) < 0.001 ? QString(55, ' ') : QString(" - ");
    const QString tipo = T("TIPO_OP");
    if (tipo == "6")
        return "  ";
    if (tipo == "1")
        return QString::fromUtf8(" Venda à Vista ");
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quParcelasNF2");
    nfimp::Abre(q, "select NUMERO_DOCUMENTO, SEQUENCIA, DATA_VENCIMENTO, VALOR_DOCUMENTO from ACRC5001 where "
                   "NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ? and CRSERIE = ? and CODIGO_FILIAL = ? order by SEQUENCIA",
                {chaves::TextoDocumento(T("DOCUMENTO")), T("COD_CLI"), T("SERIE_DOC"), T("LOCAL_DOC")});
    // A document without instalments counts as a cash sale, except for the types listed here,
    // which print nothing.
    if (q.IsEmpty())
        return tipo == "5" || tipo == "6" || tipo == "A" || tipo == "D" || tipo == "0" || tipo == "C"
                   ? QString() : QString::fromUtf8(" Venda à Vista ");
    // One instalment already turned into text. v12 is the amount right-justified to 12 characters
    // so columns line up; valor is the same amount without padding, for the running text.
    struct Parcela {
        QString ns, data, v12, valor, seq;
    };
    QList<Parcela> ps;
    for (q.First(); !q.Eof(); q.Next())
        ps << Parcela{q.Fields(0).AsString() + "/" + q.Fields(1).AsString(),
                      q.Fields(2).AsDateTime().date().toString("dd/MM/yy"), F(q.Fields(3).AsFloat()).rightJustified(12, ' '),
                      F(q.Fields(3).AsFloat()), q.Fields(1).AsString()};
    QString t;
    // An unset option or text that is not a number gives 0, which leads to the running text at the
    // end.
    const int layout = OpcaoLayout(205).toInt();
    // Dates across one row and the amounts in a second row below, so both loops must go through
    // the instalments in the same order.
    if (layout == 3) {
        for (const Parcela& p : ps)
            t += " " + p.data + QString(13, ' ');
        t += "\r\r";
        for (const Parcela& p : ps)
            t += p.v12 + QString(11, ' ');
    } else if (layout == 1) {
        // Two instalments to a line, the break coming after the second: five instalments fill two
        // lines and leave one on the third.
        for (int i = 0; i < ps.size(); i += 2) {
            t += " " + ps[i].ns + QString(14, ' ') + ps[i].v12 + QString(14, ' ') + ps[i].data;
            if (i + 1 < ps.size())
                t += QString(7, ' ') + ps[i + 1].ns + QString(14, ' ') + ps[i + 1].v12 + QString(14, ' ') + ps[i + 1].data + "\r";
        }
    } else if (layout == 2) {
        // Three to a line, each further one guarded by its own index test, so five instalments
        // give a line of three and one of two.
        for (int i = 0; i < ps.size(); i += 3) {
            t += " " + ps[i].ns + QString(10, ' ') + ps[i].data + QString(6, ' ') + ps[i].v12;
            if (i + 1 < ps.size())
                t += QString(8, ' ') + ps[i + 1].ns + QString(10, ' ') + ps[i + 1].data + QString(2, ' ') + ps[i + 1].v12;
            if (i + 2 < ps.size())
                t += QString(11, ' ') + ps[i + 2].ns + QString(10, ' ') + ps[i + 2].data + QString(5, ' ') + ps[i + 2].v12 + "\r";
        }
    } else {
        const bool legendas = OpcaoLayout(135) != QString::fromUtf8("Não");
        for (const Parcela& p : ps)
            t += legendas ? p.seq + " - " + "Vcto.: " + p.data + d + "Valor R$ " + p.valor + d : p.seq + " - " + p.data + d + p.valor + d;
    }
    return t;
}

void TqrNotaFiscalImpressao2::AvisaLayoutIncompleto(const QString& arquivo, int linha, const QString& motivo)
{
    nfimp::AvisaLayoutIncompleto(bAvisouLayout, arquivo, linha, motivo);
}

// Works in two parts. The first needs every line it asks for and returns at the first problem,
// keeping what was applied and skipping the unit-value mask and fonts. The second runs in steps
// that a shorter file may leave unfinished. Tax captions read the header and the mask goes to an
// open item field, so the document must be open.
void TqrNotaFiscalImpressao2::CarregarConfiguracao(const QString& arquivo)
{
    TraceScope t("TqrNotaFiscalImpressao2.CarregarConfiguracao");
    t(arquivo);
    // These are stored in the last tolerant step, which a short file may not reach. Removing them
    // first keeps the answers of a previously loaded file from staying in force.
    for (int l : {214, 228, 293})
        opcoes_.remove(l);
    // Holds the line asked for last, so the handlers can say where loading stopped.
    int linha = 0;
    LayoutNotaFiscal lay;
    // Notes the line before testing it, so both a missing line and a failed conversion are
    // reported with the right number. Reading lay directly would leave the number of an earlier
    // line in the warning.
    auto num = [&](int l) {
        linha = l;
        if (!lay.Existe(l))
            throw nfi2LinhaAusente();
        return lay.Numero(l);
    };
    auto texto = [&](int l) {
        linha = l;
        if (!lay.Existe(l))
            throw nfi2LinhaAusente();
        return lay.Texto(l);
    };
    // The common font is applied to the whole report first; the size of the invoice total is set
    // after it, or it would be overwritten.
    auto aplicaFontes = [&] {
        if (texto(159) != "Sim")
            return;
        report::FontSpec fonte;
        fonte.Family = texto(157);
        fonte.Size = InteiroLayout(texto(158), 158);
        relatorio_->SetFontAll(fonte);
        El("qrdbValTotNota").Font.Size = 12;
    };
    try {
        lay = LayoutNotaFiscal::Ler(arquivo);
        // A width of zero keeps the page size of the template.
        if (num(0) > 0)
            relatorio_->Page.SetCustom(num(0), num(1));
        for (const nfi2Posicao& p : nfi2kPosicoes) {
            El(p.elemento).Left = num(p.linha);
            El(p.elemento).Top = num(p.linha + 1);
        }
        // A file made for the first layout gives the items' tops within the item line, which starts at the header's
        // height (line 36): an item top above the header's own fields is read so, and the items print where the first
        // layout prints them, never over the header at the sheet's top edge.
        double cabecalho = 0;
        for (const nfi2Posicao& p : nfi2kPosicoes)
            if (p.linha < 36)
                cabecalho = std::max(cabecalho, double(num(p.linha + 1)));
        for (const nfi2Posicao& p : nfi2kItens) {
            El(p.elemento).Left = num(p.linha);
            const double topo = num(p.linha + 1);
            El(p.elemento).Top = topo < cabecalho ? num(36) + topo : topo;
            if (num(36) > 0)
                El(p.elemento).Height = num(36);
        }
        if (!texto(128).isEmpty())
            sImpressora = texto(128);
        for (int l : {129, 130, 131, 132, 133, 135, 137, 138, 139, 145})
            opcoes_[l] = texto(l);
        // Zero means "not set" and keeps the template's width; the width set here also decides the
        // separator in qrlaFaturaPrint.
        if (num(134) > 0)
            El("qrlaFatura").Width = num(134);
        if (num(136) > 0)
            El("qrdbInfoComplementares").Width = num(136);
        if (texto(142) == "Sim") {
            El("qrdbDescCF").Enabled = true;
            El("qrdbDescCF").Left = num(143);
            El("qrdbDescCF").Top = num(144);
        } else if (texto(142) == QString::fromUtf8("Rodapé")) {
            El("qrmeDescCF").Enabled = true;
            El("qrmeDescCF").Left = num(143);
            El("qrmeDescCF").Top = num(144);
        }
        if (num(146) > 0) {
            El("qrlaValorExtenso").Enabled = true;
            El("qrlaValorExtenso").Width = num(146);
            El("qrlaValorExtenso").Left = num(147);
            El("qrlaValorExtenso").Top = num(148);
        }
        if (lay.Quantidade() > 149) {
            // Pairs an element with the line of its option and the line of its left; the top
            // follows on the next line.
            struct Bloco {
                const char* elemento;
                int linhaOpcao, esquerda;
            };
            for (const Bloco& b : {Bloco{"qrteCondicaoPgto", 130, 149}, Bloco{"qrteBanco", 131, 151},
                                   Bloco{"qrteVendedor", 132, 153}, Bloco{"qrtePedido", 133, 155}}) {
                El(b.elemento).Left = num(b.esquerda);
                El(b.elemento).Top = num(b.esquerda + 1);
                // A reference into opcoes_, so the assignments below change the stored option.
                // Once the element shows the data, "Não" stops QuickRepBeforePrint from repeating
                // it in the information block. "Dias", "Agência/Conta (Cadastro)" and
                // "Representante" are kept.
                QString& op = opcoes_[b.linhaOpcao];
                // A top of zero means the form has no place for this element: it is not enabled
                // here and its option stays, so the information block can still carry the text.
                if (!(num(b.esquerda + 1) > 0) || op == QString::fromUtf8("Não"))
                    continue;
                El(b.elemento).Enabled = true;
                if (b.linhaOpcao == 130 && op != "Dias")
                    op = QString::fromUtf8("Não");
                if (b.linhaOpcao == 131 && op != QString::fromUtf8("Agência/Conta (Cadastro)"))
                    op = QString::fromUtf8("Não");
                if (b.linhaOpcao == 132 && op != "Representante")
                    op = QString::fromUtf8("Não");
                if (b.linhaOpcao == 133)
                    op = QString::fromUtf8("Não");
            }
        }
        for (int l : {160, 161})
            opcoes_[l] = texto(l);
    } catch (const nfi2LinhaAusente&) {
        // A line missing from the required part is logged, reported with its number and ends the
        // loading.
        const QString falta = FaltaLinhaLayout(linha, lay.Quantidade());
        TratarExcecaoBanco("TqrNotaFiscalImpressao2.CarregarConfiguracao", std::runtime_error(falta.toStdString()));
        AvisaLayoutIncompleto(arquivo, linha, falta);
        return;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TqrNotaFiscalImpressao2.CarregarConfiguracao", e);
        AvisaLayoutIncompleto(arquivo, linha, TraduzirExcecao(e));
        return;
    }
    // the tolerant part: a short file keeps what it has, a line that does not convert stops it
    const std::vector<std::function<void()>> passos = {
        [&] {
            const QString emp[] = {"qrteEmpRazao", "qrteEmpEndereco", "qrteEmpCEP", "qrteEmpCNPJ", "qrteEmpIE", "qrteEmpFone"};
            for (int i = 0; i < 6; ++i) {
                El(emp[i]).Left = num(162 + 2 * i);
                El(emp[i]).Top = num(163 + 2 * i);
            }
            const bool sim = texto(174) == "Sim";
            for (const QString& e : emp)
                El(e).Enabled = sim;
            El("qrteEmpEMAIL").Enabled = El("qrteEmpHTTP").Enabled = sim;
            if (texto(175) == "Sim")
                for (const char* e : {"qrbdNumeroNF", "qrdbNumeroNFInferior"}) {
                    El(e).Font.Size = 10;
                    El(e).Font.Bold = true;
                }
            opcoes_[176] = texto(176);
            if (num(177) > 0)
                for (const char* e : {"qrmeSrvDesc", "qrmeSrvValISS", "qrmeSrvVal"})
                    El(e).Height = num(177);
        },
        [&] {
            if (lay.Quantidade() <= 178)
                return;
            // codigos holds the values of the operation's flag for which the tax is shown,
            // esquerda the line of the left, with the top after it, and rotulo the line of the
            // label.
            struct Imposto {
                const char* elemento;
                const char* calculo;
                QStringList codigos;
                int esquerda, rotulo;
                const char* campo;
            };
            for (const Imposto& i : {Imposto{"qrlaISSQN", "OFCALCISSQN", {"D", "S", "A"}, 178, 186, "METOTALISSQN"},
                                     Imposto{"qrlaIR", "OFCALCIRRF", {"D", "S"}, 180, 187, "MEVALORIR"},
                                     Imposto{"qrlaINSS", "OFCALCINSS", {"D", "S"}, 184, 189, "MEVALORINSS"}}) {
                // The flag comes from the document's operation, so a tax that does not apply
                // leaves its element untouched and its layout lines unread.
                if (!i.codigos.contains(T(i.calculo)))
                    continue;
                legendas_[QString(i.elemento).toLower()] = texto(i.rotulo) + " " + F(N(i.campo));
                El(i.elemento).Left = num(i.esquerda);
                El(i.elemento).Top = num(i.esquerda + 1);
                El(i.elemento).Enabled = true;
            }
            if (T("OFCALCCOFINS") == "D" || T("OFCALCCOFINS") == "S") {
                QString c = texto(188);
                for (const auto& [rotulo, campo] : {std::pair{" COFINS: R$ ", "MEVALORCOFINS"}, std::pair{" CSLL: R$ ", "MEVALORCSLL"},
                                                    std::pair{" PIS: R$ ", "MEVALORPIS"}})
                    if (N(campo) > 0)
                        c += rotulo + F(N(campo));
                legendas_["qrlacofins"] = c;
                El("qrlaCofins").Left = num(182);
                El("qrlaCofins").Top = num(183);
                El("qrlaCofins").Enabled = true;
            }
            for (int l : {192, 193})
                opcoes_[l] = texto(l);
            if (num(199) > 0)
                El("qrteValUnitIPI").Left = num(199);
            El("qrteValUnitIPI").Enabled = num(199) > 0;
            El("qrteEmpEMAIL").Left = num(194);
            El("qrteEmpEMAIL").Top = num(195);
            El("qrteEmpHTTP").Left = num(196);
            El("qrteEmpHTTP").Top = num(197);
            opcoes_[202] = texto(202);
            if (texto(203) == "1")
                El("qrdbValICMS").Font.Bold = true;
            if (texto(204) == "1")
                El("qrdbValTotIPI").Font.Bold = true;
            // Converted while loading, so a bad value is reported with its line number rather than
            // met during printing, where qrlaFaturaPrint just reads the number back.
            opcoes_[205] = QString::number(InteiroLayout(texto(205), 205));
        },
        [&] {
            El("qrmeRedespacho").Top = num(206);
            El("qrmeRedespacho").Left = num(207);
        },
        [&] {
            if (lay.Quantidade() <= 208)
                return;
            if (texto(210) == "Sim" && !OpcaoLayout(145).isEmpty()) {
                El("qrmeMsgFixa").Enabled = true;
                El("qrmeMsgFixa").Top = num(211);
                El("qrmeMsgFixa").Left = num(212);
                memos_["qrmemsgfixa"] = {OpcaoLayout(145)};
                opcoes_[145].clear();
            }
            for (int l : {213, 214, 215, 216, 217})
                opcoes_[l] = texto(l);
            El("qrdbCodCli").Enabled = texto(217) == "Sim";
            El("qrdbCodCli").Top = num(218);
            El("qrdbCodCli").Left = num(219);
            // Verdade is called on the layout directly, without the num and texto helpers, so the
            // line number for a possible warning is set by hand.
            linha = 220;
            if (lay.Verdade(220))
                El("qrbdNumeroNF").Font.Bold = true;
            opcoes_[228] = texto(228);
            opcoes_[227] = texto(227).trimmed();
            El("qrteIM").Enabled = num(265) > 0;
            El("qrteIM").Left = num(265);
            El("qrteIM").Top = num(266);
            opcoes_[293] = texto(293);
            El("qrteISSQNPrincipal").Top = num(221);
            El("qrteISSQNPrincipal").Left = num(222);
            El("qrteISSQNPrincipal").Enabled = num(222) > 0;
            if (num(318) > 0)
                El("qrmeSrvDesc").Width = num(318);
            if (num(347) > 0)
                El("qrdbDescricao").Width = num(347);
        },
    };
    // A missing line ends its own step quietly and the next step still runs, so older, shorter
    // files load. Any other error is reported and stops the remaining steps. What a step applied
    // before it ended stays in place.
    for (const auto& passo : passos) {
        try {
            passo();
        } catch (const nfi2LinhaAusente&) {
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TqrNotaFiscalImpressao2.CarregarConfiguracao", e);
            AvisaLayoutIncompleto(arquivo, linha, TraduzirExcecao(e));
            break;
        }
    }
    // after the tolerant part: the unit-value mask (1 to 5 decimals) and the fonts
    sMascaraValorUnitario = "###,###,##0.00";
    // The default of two decimals remains when the parameter is empty, not a number or outside 1
    // to 5; "3" gives "###,###,##0.000".
    bool ok = false;
    const int casas = EA("CASASVALORUNITARIO").trimmed().toInt(&ok);
    if (ok && casas >= 1 && casas <= 5)
        sMascaraValorUnitario = "###,###,##0." + QString(casas, '0');
    // The format belongs to the field of the open dataset, so it is set only if the items are open
    // and the field exists.
    if (db::Field* f = quProdutos.Active() ? quProdutos.FindField("VALOR_UNITARIOPRODUTO") : nullptr)
        f->DisplayFormat = f->EditFormat = sMascaraValorUnitario;
    // Missing font lines leave the template's fonts without a message; a size that does not
    // convert is reported, and the positions already loaded remain.
    try {
        aplicaFontes();
    } catch (const nfi2LinhaAusente&) {
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TqrNotaFiscalImpressao2.CarregarConfiguracao", e);
        AvisaLayoutIncompleto(arquivo, linha, TraduzirExcecao(e));
    }
}
