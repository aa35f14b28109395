/*
 * Turns the search criteria into two SQL texts, the row select and its count, and then runs them.
 * MontaPesquisaAplicacao decides between by-code and by-application, collects conditions, and adds
 * joins, columns and order around them; it touches no query object, but reads dmGlobal and may set
 * sEstCodigoLocaisFilial. AbrePesquisaAplicacao takes its result, picks the transaction, binds
 * PARAM and opens both texts. The FROM and WHERE are shared by the two texts, so they must be
 * final before either is assembled. A sample of each mode is also registered so that the
 * statements can be prepared in a test.
 */
#include "catalogue/uProdutoAplicacaoSQL.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include <QRegularExpression>
#include <stdexcept>
#include <QStringList>

namespace {

// The columns the window reads by name: always in the statement, after the first 220 when not among them.
const char* const kColunasLidas[] = {"CODIGO",   "DESCRICAO",          "PRDESCRICAOCOMERCIAL", "PRCODIGOFORNECEDOR",
                                     "PCO_VENDA", "ESTOQUE",           "PRTIPOGIRO",           "PRATIVO",
                                     "PRPRECOPROMOCIONAL", "PRINICIOPROMOCAO", "PRDATAPROMOCAO", "PRCOR",
                                     "DESCONTO",  "PERCENTUAL_ICMS",   "AIQ_IPI"};

// The FROM text of each company setting and the joins of the modes.
const QString kFromCompleto = QStringLiteral(
    "ACEC1101 Prod left join ACEC1201 Gru on Prod.GRUPO = Gru.CODIGO left join AUGC0501 Fab on Prod.FOFABRICANTE = Fab.FCOD");
// Under utilizaIntegra "A" the FROM starts with the product alone; Gru and Fab are joined later,
// only when a condition mentions them.
const QString kFromIntegra = QStringLiteral("ACEC1101 Prod");
// The aliases must stay the same as in kFromCompleto, because conditions are written once, with
// Gru. and Fab., for both settings.
const QString kJuncaoGru = QStringLiteral(" left join ACEC1201 Gru on Prod.GRUPO = Gru.CODIGO");
const QString kJuncaoFab = QStringLiteral(" left join AUGC0501 Fab on Prod.FOFABRICANTE = Fab.FCOD");
// The inner join keeps only products with a row in ACEC11PRPR, and can repeat a product that has
// several.
const QString kJuncaoSimilar = QStringLiteral(" inner join ACEC11PRPR Sim on Prod.CODIGO = Sim.PRCODIGO");
// The left join keeps products that have no application, as long as no condition on Aplic excludes
// them, and gives one row per application to the others.
const QString kJuncaoAplicacao = QStringLiteral(" left join ACEC11PRAP Aplic on Prod.CODIGO = Aplic.PRCODIGO");

// These columns name Gru and Fab directly, so they are valid only with kFromCompleto, which joins
// both.
const QString kDescritivas = QStringLiteral(
    ", (select c.DESCRICAO from ACEC1301 c where c.CODIGO = Prod.COD_EMB_COLECAO) as Descricao_Marca"
    ", (select l.LBDESCRICAO from AUGC05LB l where l.LBCODIGO = Prod.LBCODIGO) as Descricao_Linha"
    ", Gru.DESCRICAO as Descricao_Grupo, Fab.FNOME_FANTASIA as Fantasia_Fabricante, Fab.FFONE1 as Fone_Fabricante"
    ", Fab.FCIDADE as Cidade_Fabricante, Fab.FUF as UF_Fabricante"
    ", coalesce(Prod.ESTOQUE - Prod.QTDE_PRODUCAO, 0) as DISPONIVEL");
// This variant refers to no alias but Prod, since neither Gru nor Fab is certain to be in the FROM
// here.
const QString kDescritivasIntegra = QStringLiteral(
    ", (select g.DESCRICAO from ACEC1201 g where g.CODIGO = Prod.GRUPO) as Descricao_Grupo"
    ", coalesce(Prod.ESTOQUE - Prod.QTDE_PRODUCAO, 0) as DISPONIVEL");
const QString kFnomeSub = QStringLiteral(", (select f.FNOME from AUGC0501 f where f.FCOD = Prod.FOFABRICANTE) as FNOME");

// Column names are concatenated into the SQL and cannot be quoted as values, so they must pass
// here first. "Prod.PRCOR" and "prcor" match; "PRCOR = 1" and "X.PRCOR" do not.
bool ColunaValida(const QString& coluna)
{
    static const QRegularExpression re("^((Prod|Gru|Fab|Sim|Aplic)\\.)?[A-Za-z0-9_]+$",
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(coluna.trimmed()).hasMatch();
}

// Guards text that goes unquoted into an "in (...)" list: "1, 2" passes, while "1,,2", "1,a" and
// an empty text fail.
bool ListaDeInteiros(const QString& texto)
{
    static const QRegularExpression re("^\\s*\\d+(\\s*,\\s*\\d+)*\\s*$");
    return re.match(texto).hasMatch();
}

bool Vazio(const QString& t) { return t.isEmpty(); }

} // namespace

PesquisaAplicacao MontaPesquisaAplicacao(const CriteriosAplicacao& c);

namespace {
// The statements of both modes with every optional column, for the test that prepares every statement.
const RegistroInstrucoes instrucoesAplicacao{"TfmProdutoAplicacao", [] {
    // MontaPesquisaAplicacao dereferences dmGlobal, so this can run only once the data module
    // exists. With no by-code entry filled, this first sample takes the by-application path.
    CriteriosAplicacao a;
    a.ano = "2005";
    a.qtdeTransito = true;
    a.ocOpcao = "Q";
    a.faixas[0] = "1,2";
    a.locais[0] = "01";
    // Copying the first sample and adding by-code entries switches the mode; the trailing star
    // also exercises the prefix branch and the Sim join.
    CriteriosAplicacao c = a;
    c.codigoFabricante = "AB*";
    c.descricao = "FILTRO OLEO";
    c.comEstoque = true;
    CriteriosAplicacao i = c;
    i.utilizaIntegra = "A";
    // The maker filter refers to Fab, which forces the late join that the reduced FROM needs.
    i.fabricante = "ACME";
    QStringList l;
    for (const CriteriosAplicacao* k : {&a, &c, &i}) {
        const PesquisaAplicacao p = MontaPesquisaAplicacao(*k);
        l << p.sql << p.sqlContagem;
    }
    return l;
}};

} // namespace

PesquisaAplicacao MontaPesquisaAplicacao(const CriteriosAplicacao& c)
{
    TraceScope t("TfmProdutoAplicacao.MontaPesquisaAplicacao");
    TdmGlobal& dm = *dmGlobal;
    PesquisaAplicacao r;
    const bool integra = c.utilizaIntegra.trimmed() == "A";

    // step 2: the mode (untrimmed texts, as typed)
    const bool porCodigo =
        !Vazio(c.codigoFabricante) || !Vazio(c.codigo) || !Vazio(c.fabricante) || !Vazio(c.descricao) ||
        !Vazio(c.aplicacao) || !Vazio(c.adicionaisPorCodigo[0].valor) || !Vazio(c.adicionaisPorCodigo[1].valor) ||
        !Vazio(c.adicionaisPorCodigo[2].valor) || !Vazio(c.codigoGrupo) || !Vazio(c.codigoSubgrupo) ||
        !Vazio(c.marca) || c.livrePorCodigo.Completo() ||
        std::any_of(c.outrosPorCodigo.begin(), c.outrosPorCodigo.end(), [](const auto& p) { return p.Completo(); });
    // One by-code entry is enough to leave the application mode, and the application group's own
    // conditions are then ignored. Plain entries are tested untrimmed, so a single space counts;
    // the pairs and the free condition need both parts non-blank.
    r.porAplicacao = !porCodigo;

    QString from = integra ? kFromIntegra : kFromCompleto;
    // A manufacturer code always implies the by-code mode, so Sim and Aplic are never joined
    // together.
    if (!c.codigoFabricante.isEmpty())
        from += kJuncaoSimilar;
    if (r.porAplicacao)
        from += kJuncaoAplicacao;

    QStringList condicoes;   // each " and ..."
    // Each text must bring its own leading " and ", which the WHERE assembly relies on. Blank
    // texts are dropped, so a filter that yields nothing leaves no trace.
    auto adiciona = [&condicoes](const QString& cond) {
        if (!cond.trimmed().isEmpty())
            condicoes << cond;
    };
    auto filtro = [&dm](const QString& campo, const QString& valor, db::FieldType tipo, const char* op) {
        return dm.AdicionaFiltro(campo, valor, {}, tipo, op);
    };
    const auto texto = db::FieldType::ftString;
    // A half-filled pair is skipped silently, an invalid column is skipped with a log line, and
    // the rest of the search goes on. The value is quoted by StrToSQL, the column is not, hence
    // the check.
    auto pares = [&](const auto& lista, const QString& operador) {
        for (const CriteriosAplicacao::Par& p : lista) {
            if (!p.Completo())
                continue;
            if (!ColunaValida(p.coluna)) {
                Log("[TfmProdutoAplicacao]", "Filtro não aplicado, coluna inválida: " + p.coluna);
                continue;
            }
            adiciona(" and " + p.coluna.trimmed() + operador + StrToSQL(p.valor.trimmed()));
        }
    };
    // Here coluna is raw SQL typed by the user and goes in as it is; valor is not inserted but
    // bound later as PARAM. Both parts are required, so a condition that does not use PARAM still
    // needs some value beside it.
    auto livre = [&](const CriteriosAplicacao::Par& p) {
        if (p.Completo())
            adiciona(" and " + p.coluna);
    };
    // Any text other than exactly "Contendo" means equality.
    const QString operadorOutros = c.tipoFiltro == "Contendo" ? " containing " : " = ";

    // step 4
    if (r.porAplicacao) {
        // Escolhida needs both the text and the key, so a key left behind after its text was
        // erased does not filter.
        if (c.tipoProduto.Escolhida())
            adiciona(" and Aplic.PNCODIGO = " + StrToSQL(c.tipoProduto.valor.toString()));
        if (c.modelo.Escolhida())
            adiciona(" and Aplic.ENCODIGO = " + StrToSQL(c.modelo.valor.toString()));
        // The maker is reached through its models in a subselect, which filters without adding a
        // join that could multiply rows.
        if (c.marcaMontadora.Escolhida())
            adiciona(" and Aplic.ENCODIGO in (select ENCODIGO from AUGC23EN where ERCODIGO = " +
                     StrToSQL(c.marcaMontadora.valor.toString()) + ")");
        if (c.itensModelo.Escolhida())
            adiciona(" and Aplic.ENITCODIGO = " + StrToSQL(c.itensModelo.valor.toString()));
        if (!c.fabricanteLista.texto.isEmpty() && c.fabricanteLista.valor.isValid() && !c.fabricanteLista.valor.isNull())
            adiciona(" and Prod.FOFABRICANTE = " + StrToSQL(c.fabricanteLista.valor.toString()));
        // The line is compared by description, not by key, so every line code sharing that
        // description matches.
        if (c.linha.Escolhida())
            adiciona(" and Prod.LBCODIGO in (select LBCODIGO from AUGC05LB where LBDESCRICAO = " +
                     StrToSQL(c.linha.texto) + ")");
        if (!c.ano.trimmed().isEmpty()) {
            bool ok = false;
            c.ano.trimmed().toInt(&ok);
            // The year becomes its first day: "2005" gives 01/01/2005, and the row must start on
            // or before it and end on or after 31/12/2004. Text that is not a number leaves an
            // invalid date and ends in the notice below.
            const QDate d1 = ok ? TextoParaData("01/01/" + c.ano.trimmed()) : QDate();
            if (!d1.isValid())
                MostraAviso("Ano inválido: informe um ano numérico.", true);
            adiciona(" and PRAPDATAINICIO <= " + DateToSQL(d1) + " and PRAPDATAFIM >= " + DateToSQL(d1.addDays(-1)));
        }
        pares(c.outrosPorAplicacao, operadorOutros);
        livre(c.livrePorAplicacao);
    } else {
        const QString simCol = "(Sim.PRPRCODIGOFABRICANTE COLLATE PT_PT)";
        // The order of the tests is the precedence: a trailing star beats the ticks, and
        // iniciandoCodFab beats contendo. "AB*" loses its star and is sent as "AB%".
        if (c.codigoFabricante.endsWith('*'))
            adiciona(filtro(simCol, c.codigoFabricante.chopped(1) + "%", texto, "I"));
        else if (c.iniciandoCodFab)
            adiciona(filtro(simCol, c.codigoFabricante + "%", texto, "I"));
        else if (c.contendo)
            adiciona(filtro(simCol, c.codigoFabricante, texto, "C"));
        else
            adiciona(filtro(simCol, c.codigoFabricante, texto, "I"));
        adiciona(filtro("Fab.FNOME", c.fabricante, texto, c.contendo && !c.iniciandoCodFab ? "C" : "I"));
        // iniciando takes precedence over contendo for these three fields: code "12" is sent as
        // "12%".
        if (c.iniciando) {
            adiciona(filtro("PROD.CODIGO", c.codigo + "%", texto, "I"));
            adiciona(filtro("(PROD.PRDESCRICAOCOMERCIAL COLLATE PT_PT)", c.descricao + "%", texto, "I"));
            adiciona(filtro("(Prod.PRINFORMACAO COLLATE PT_PT)", c.aplicacao + "%", texto, "I"));
        } else {
            adiciona(filtro("PROD.CODIGO", c.codigo, texto, c.contendo ? "C" : "="));
            adiciona(filtro("(PROD.PRDESCRICAOCOMERCIAL COLLATE PT_PT)", c.descricao, texto, "G"));
            adiciona(filtro("(Prod.PRINFORMACAO COLLATE PT_PT)", c.aplicacao, texto, "G"));
        }
        if (!c.codigoGrupo.trimmed().isEmpty())
            adiciona(filtro("(PROD.GRUPO COLLATE PT_PT)", c.codigoGrupo.trimmed(), texto, "G"));
        if (!c.codigoSubgrupo.trimmed().isEmpty())
            adiciona(filtro("(PROD.GRCODIGOSUBGRUPO COLLATE PT_PT)", c.codigoSubgrupo.trimmed(), texto, "G"));
        if (!c.marca.trimmed().isEmpty())
            adiciona(filtro("(PROD.COD_EMB_COLECAO COLLATE PT_PT)", c.marca.trimmed(), texto, "G"));
        pares(c.outrosPorCodigo, operadorOutros);
        livre(c.livrePorCodigo);
    }

    // step 5
    if (c.comEstoque)
        adiciona(" and Prod.ESTOQUE > 0");
    if (c.apenasServico)
        adiciona(" and Prod.COM_FAB_S_FS = '7'");
    if (c.ocultarInativo) {
        // The null test is needed because "not (null = 'N')" is null in SQL, which would hide
        // products whose PRATIVO was never filled.
        adiciona(" and (not (Prod.PRATIVO = 'N') or Prod.PRATIVO is null)");
        // Aplic exists only when its join is in the FROM. The coalesce to 'S' keeps products
        // without any application row, whose Aplic columns are null.
        if (from.contains("ACEC11PRAP"))
            adiciona(" and coalesce(Aplic.PRAPATIVO, 'S') <> 'N'");
    }
    if (!c.alternativo.campo.isEmpty() && ColunaValida(c.alternativo.campo))
        adiciona(filtro("(Prod." + c.alternativo.campo + ")", c.alternativo.valor, c.alternativo.tipo, "C"));
    pares(c.outrosCampos, " containing ");

    // step 7: the extra rows of "Filtros Adicionais"
    const bool semPorCodigo = c.codigoFabricante.isEmpty() && c.codigo.isEmpty() && c.descricao.isEmpty() &&
                              c.aplicacao.isEmpty() && c.adicionaisPorCodigo[0].valor.isEmpty() &&
                              c.adicionaisPorCodigo[1].valor.isEmpty() && c.adicionaisPorCodigo[2].valor.isEmpty();
    const auto& adicionais = semPorCodigo ? c.adicionaisPorAplicacao : c.adicionaisPorCodigo;
    const char* const aliases[3] = {"Prod", "Gru", "Fab"};
    // The position selects the table: 0 is Prod, 1 is Gru, 2 is Fab, so the arrays and aliases
    // must keep the same order.
    for (int i = 0; i < 3; ++i) {
        const CriteriosAplicacao::Adicional& a = adicionais[size_t(i)];
        if (a.campo.isEmpty() || !ColunaValida(a.campo))
            continue;
        adiciona(filtro(QString("(%1.%2 COLLATE PT_PT)").arg(aliases[i], a.campo), a.valor, a.tipo, "C"));
    }

    // the joins the conditions need under UGUTILIZAINTEGRA "A"
    const QString juntas = condicoes.join("\n");
    // This has to follow the last condition and precede the assembly of the SQL. The search
    // ignores case, so "gru." typed in a free condition brings the join too.
    if (integra && juntas.contains("Gru.", Qt::CaseInsensitive))
        from += kJuncaoGru;
    if (integra && juntas.contains("Fab.", Qt::CaseInsensitive))
        from += kJuncaoFab;

    // step 6: bands and locations
    QString faixas;
    // All six aliases are always produced; a blank location gives a constant, so the set of
    // columns does not depend on what was filled.
    for (int n = 0; n < 6; ++n) {
        const QString local = c.locais[size_t(n)].trimmed();
        const QString alias = QString("PosicaoEstoque0%1").arg(n + 1);
        faixas += local.isEmpty() ? QString(", 0.1 as %1").arg(alias)
                                  : QString(", coalesce((select sum(po.POENTRADA - po.POSAIDA) from ACEC11PO po where "
                                            "po.LECODIGO in (%1) and po.PRCODIGO = Prod.CODIGO), 0) as %2")
                                        .arg(StrToSQL(local), alias);
    }
    for (int n = 0; n < 7; ++n) {
        const QString faixa = c.faixas[size_t(n)].trimmed();
        const QString alias = QString("PrecoFaixa0%1").arg(n + 1);
        // A list that is not made of integers is treated like a blank one instead of reaching the
        // SQL unquoted.
        if (faixa.isEmpty() || !ListaDeInteiros(faixa)) {
            faixas += QString(", 0.1 as %1").arg(alias);
            continue;
        }
        QStringList numeros;
        // Each number is parsed and written again, so "01, 2" becomes "1, 2"; the column then
        // shows the highest price among those bands.
        for (const QString& p : faixa.split(','))
            numeros << QString::number(p.trimmed().toLongLong());
        faixas += QString(", coalesce((select max(pd.PDVALOR) from ACEC11PD pd where pd.PXCODIGO in (%1) and "
                          "pd.PRCODIGO = Prod.CODIGO), 0) as %2")
                      .arg(numeros.join(", "), alias);
    }

    // step 3: the extra columns
    QString extras;
    // FNOME comes from Fab where that join is certain and from a subselect otherwise. No column of
    // Sim is selected here, so DISTINCT can merge the rows of a product matched through several
    // similar codes.
    if (!c.codigoFabricante.isEmpty())
        extras += ", Prod.PRCODIGOFORNECEDOR as PRPRCODIGOFABRICANTE" + (integra ? kFnomeSub : QString(", Fab.FNOME"));
    else if (r.porAplicacao)
        extras += ", Aplic.PRAPDESCRICAO, Aplic.PRAPDATAINICIO, Aplic.PRAPDATAFIM, Aplic.PRAPATIVO"
                  ", (select e.ENDESCRICAO from AUGC23EN e where e.ENCODIGO = Aplic.ENCODIGO) as enDescricao"
                  ", (select n.PNDESCRICAO from ACEC17PN n where n.PNCODIGO = Aplic.PNCODIGO) as pnDescricao" +
                  kFnomeSub;
    else
        extras += integra ? kFnomeSub : QString(", Fab.FNOME");
    // Items with a null OCITBAIXADO count as open, and a null received quantity counts as zero: 10
    // ordered with nothing recorded as received adds 10.
    if (c.qtdeTransito)
        extras += ", coalesce((select sum(oi.QUANTIDADE - coalesce(oi.QUANTIDADE_RECEBIDA, 0)) from ACOC80IT oi where "
                  "oi.CODIGO = Prod.CODIGO and (oi.OCITBAIXADO = 'O' or oi.OCITBAIXADO is null)), 0) as Qtde_Transito";
    if (c.ocOpcao.trimmed() == "Q")
        extras += ", (select sum(oe.OCITEMBARCADO) from ACOC80IT oe where oe.CODIGO = Prod.CODIGO and "
                  "oe.QUANTIDADE_RECEBIDA = 0) as EMBARCADO";
    // Appended without a separator, so the returned text has to begin with its own comma, unlike
    // the position column below.
    extras += RetornaSQLCampoEstoque("Prod.Codigo", "Estoque_LOCAL");
    QString posicao = RetornaSQLCampoPosicionamento("Prod.Codigo", "prPosicionamento_local", "Prod.prPosicionamento");
    // The helper may return a bare expression; the alias is added then, so the column has the same
    // name in both cases.
    if (!posicao.contains(" as ", Qt::CaseInsensitive))
        posicao += " as prPosicionamento_local";
    extras += ", " + posicao;

    // step 1 of the result: the first 220 product columns and those read by name
    QStringList colunas = dm.RetornarCampos("acec1101", ",", {}, 219).split(',', Qt::SkipEmptyParts);
    // Upper case makes the case-sensitive contains below reliable; otherwise a column read by name
    // could be added twice.
    for (QString& col : colunas)
        col = col.trimmed().toUpper();
    for (const char* lida : kColunasLidas)
        if (!colunas.contains(lida))
            colunas << lida;
    // The prefix is required because names such as CODIGO and DESCRICAO also exist in the joined
    // group table and would be ambiguous.
    for (QString& col : colunas)
        col = "prod." + col;

    // step 8
    QString onde;
    if (!condicoes.isEmpty()) {
        QString tudo = condicoes.join("\n");
        // Removes the first "and" only: " and Prod.ESTOQUE > 0" has it at 1, so the text from 4 on
        // follows Where. The later conditions keep theirs as connectors.
        const int i = tudo.indexOf("and");
        onde = "\nWhere " + tudo.mid(i + 3);
    }
    // Zero or a negative registros leaves out First, so the result is unlimited.
    r.sql = "Select " + (c.registros > 0 ? QString("First %1 ").arg(c.registros) : QString()) + "DISTINCT " +
            colunas.join(", ") + faixas + (integra ? kDescritivasIntegra : kDescritivas) + extras + "\nFrom " + from +
            onde;
    if (!c.ordenacao.isEmpty() && ColunaValida(c.ordenacao))
        r.sql += "\nOrder By Prod." + c.ordenacao;
    // There is no First here, so registros does not cap the count.
    r.sqlContagem = "select count(*) from " + from + onde;

    // step 9
    const CriteriosAplicacao::Par& livreAtivo = c.abaPorCodigoAtiva ? c.livrePorCodigo : c.livrePorAplicacao;
    if (livreAtivo.Completo()) {
        r.temParametro = true;
        r.parametro = livreAtivo.valor;
    }
    // The select contains the whole FROM and WHERE, so testing it alone also covers the count. The
    // list found is also left in the global sEstCodigoLocaisFilial.
    if (r.sql.contains("#LECODIGOFILIAL#")) {
        QString locais = dm.CarregaVariosDadosAspas("CODIGO", "ACEC1401", "where LEFILIAL = " + StrToSQL(dm.FilialAtual()))
                             .trimmed();
        if (locais.trimmed().isEmpty())
            locais = "''";   // no location: matches none instead of "in ()"
        sEstCodigoLocaisFilial = locais;
        r.sql.replace("#LECODIGOFILIAL#", locais);
        r.sqlContagem.replace("#LECODIGOFILIAL#", locais);
    }
    return r;
}

int AbrePesquisaAplicacao(db::Query& q, db::Transaction& leitura, const PesquisaAplicacao& p, bool livre)
{
    TdmGlobal& dm = *dmGlobal;
    // The query keeps using this transaction after the return, so the one passed as leitura must
    // outlive the open result.
    db::Transaction& tr = livre ? leitura : dm.IBTransaction1;
    if (livre) {
        leitura.Params = QStringList{"read", "read_committed", "rec_version", "nowait"};
        Log("[TfmProdutoAplicacao]", "Condição livre: " + p.sql);
        // The free condition sits in the WHERE of both texts, so both are checked. This comes
        // before q is closed: when a text is refused, the exception leaves the previous result
        // open.
        for (const QString& sql : {p.sql, p.sqlContagem}) {
            db::fb::Statement st(dm.Database1);
            st.Prepare(tr, sql);
            if (!st.IsSelect())
                throw std::runtime_error("a condição informada não forma uma única consulta");
        }
    }
    q.Close();
    q.SetTransaction(&tr);
    q.SetSQLText(p.sql);
    // A free condition need not mention PARAM even when a value was given, so the parameter is
    // looked up before binding.
    if (p.temParametro && q.GetParams().FindParam("PARAM"))
        q.ParamByName("PARAM").SetAsString(p.parametro);
    Log("quPesquisaOpen", "***INICIO");
    Log("quPesquisaOpen", p.sql);
    q.Open();
    Log("quPesquisaOpen", "***FIM");
    // Using the same transaction keeps the count on the read-only one too when the condition is
    // free.
    db::Query conta(&dm.Database1, &tr, "quPesquisaConta");
    conta.SetSQLText(p.sqlContagem);
    if (p.temParametro && conta.GetParams().FindParam("PARAM"))
        conta.ParamByName("PARAM").SetAsString(p.parametro);
    conta.Open();
    // count(*) without grouping returns exactly one row, with 0 when nothing matches, so no
    // end-of-data test is needed.
    const int n = conta.Fields(0).AsInteger();
    conta.Close();
    return n;
}
