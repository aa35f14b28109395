// The receivable and payable search frame and the statements of both searches.
#include "treasury/uPesquisaTitulo.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "prompts/uAutorizacao.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include "ui_uPesquisaTitulo.h"
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <stdexcept>

namespace {

// Turns the contents of a search window into a row statement and a matching count statement, then
// runs both. Filtro() gathers the controls into a FiltroTitulo, the derived window's Monta hands
// it to a builder, and Pesquisar opens quConsulta for the grid and quAux for the count. The
// builders append conditions to one text while a ValoresSQL collects the typed values, which are
// applied to each query after its text is set. Company parameters switch several conditions and
// steps, and read as empty when dmGlobal is null. FormShow and FormClose form a pair that loads
// and saves the layout and holds the search hook in between.
QString ParamTitulo(const char* campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

// Position 0 means begins with, 2 means ends with, and any other value means contains: "abc" gives
// "ABC%", "%ABC" or "%ABC%". The text is put in upper case because most callers compare it with an
// upper() expression.
QString PadraoTitulo(const QString& texto, int onde)
{
    const QString t = texto.toUpper();
    switch (onde) {
    case 0: return t + "%";
    case 2: return "%" + t;
    default: return "%" + t + "%";
    }
}

// A date box's text: no date when blank; a text that is not a date stops the search.
QDate DataTitulo(const QString& texto)
{
    // An untouched mask such as "__/__/____" is blank once slashes and underscores are removed,
    // and counts as no date.
    QString semMascara = texto;
    semMascara.remove('/').remove('_');
    if (semMascara.trimmed().isEmpty())
        return {};
    const QDate d = TextoParaData(texto.trimmed());
    // Pesquisar catches this and shows the message, so a mistyped date never turns into a search
    // without that limit.
    if (!d.isValid())
        throw std::runtime_error(QString("'" + texto.trimmed() + "' não é uma data válida.").toStdString());
    return d;
}

// Extra joins and conditions are kept apart because they go on either side of the "where". Each
// condition starts with " and ", each join ends with a line break.
struct CondicoesTitulo {
    QString ligacoes, condicoes;
};

// The date ranges, the situation and the two company switches, alike in both searches.
void CondicoesComuns(const FiltroTitulo& f, tesouraria::ValoresSQL& v, QString& c, const QString& situacao,
                     const QString& vencimento, const QString& emissao, const QString& filial, const QString& lote)
{
    // Blankness is tested on the trimmed text, but the code is the first character of the
    // untrimmed one. "P  - Paga parcialmente em andamento" searches for P, while "    - Aberta"
    // starts with a space and finds titles whose situation is null or blank.
    if (!f.situacao.trimmed().isEmpty()) {
        const QChar primeiro = f.situacao.at(0);
        if (primeiro == ' ')
            c += " and (" + situacao + " is null or " + situacao + " = ' ')";
        else
            c += " and " + situacao + " = " + v.Valor(QString(primeiro));
    }
    // Both ends are inclusive and independent: with only a final due date, titles are limited from
    // above alone.
    const std::pair<QString, QString> datas[] = {{vencimento + " >= ", f.vencimentoInicial},
                                                 {vencimento + " <= ", f.vencimentoFinal},
                                                 {emissao + " >= ", f.emissaoInicial},
                                                 {emissao + " <= ", f.emissaoFinal}};
    for (const auto& [condicao, texto] : datas)
        if (const QDate d = DataTitulo(texto); d.isValid())
            c += " and " + condicao + v.Valor(d);
    if (ParamTitulo("CBLOTEDIARIO") == "R")
        c += " and (" + lote + " is null or " + lote + " = 0)";
    // This comes on top of any branch typed in the window, so a different typed branch finds
    // nothing.
    if (ParamTitulo("UGFILTRAFILIAL") == "T")
        c += " and " + filial + " = " + v.Valor(ParamTitulo("CODIGO"));
}

// The name's like; "Começando com" also by the text it begins with, in the form the name's index takes (the same
// rows, found through that index when the register has one).
QString NomeComo(tesouraria::ValoresSQL& v, const QString& expressao, const QString& nome, int onde)
{
    // The pattern is in upper case, so the caller must pass an expression that yields upper case
    // as well.
    const QString padrao = PadraoTitulo(nome, onde);
    QString c = " and " + expressao + " like " + v.Valor(padrao);
    const QString indexavel = ExpressaoIndexavel(expressao);
    // The second condition is added to the like and does not replace it. Without an indexable form
    // or a usable prefix, the like stands alone.
    if (onde == 0 && !indexavel.isEmpty() && !PrefixoDoPadrao(padrao).isEmpty())
        c += " and " + indexavel + " starting with " + v.Valor(PrefixoDoPadrao(padrao));
    return c;
}

QString OrdemTitulo(const QStringList& colunas, bool decrescente)
{
    // The direction is repeated on each column, since in SQL "desc" covers only the column it
    // follows. Descending by document gives "Rec.NUMERO_DOCUMENTO desc, Rec.SEQUENCIA desc".
    QStringList r;
    for (const QString& c : colunas)
        r << c + (decrescente ? " desc" : "");
    return "\norder by " + r.join(", ");
}

// The receivable window finds its columns by these names and aliases, and opening the result looks
// up OBS1 to OBS9, CODIGO_FILIAL and the value columns without testing for them. The final line
// break separates the select from the "from" that Junta appends.
const char* const selectReceber =
    "select Rec.NUMERO_DOCUMENTO, Rec.SEQUENCIA, Rec.CODIGO_CLIENTE, Rec.CODIGO_FILIAL, Rec.DATA_EMISSAO, "
    "Rec.DATA_VENCIMENTO, Rec.DATA_PAGAMENTO, Rec.VALOR_DOCUMENTO, Rec.VALOR_PAGO, Rec.VALOR_DESCONTO, "
    "Rec.VALOR_DEVOLUCAO, Rec.VALOR_JUROS, Rec.SITUACAO_DOCUMENTO, Rec.TIPO_DOCUMENTO, Rec.NUMERO_DO_BANCO, "
    "Rec.OBSERVACAO, Rec.OBS1, Rec.OBS2, Rec.OBS3, Rec.OBS4, Rec.OBS5, Rec.OBS6, Rec.OBS7, Rec.OBS8, Rec.OBS9, "
    "Rec.OBS10, Rec.CRNOSSONUMERO, Rec.PEDIDO, Cli.NOME as NOMECLIENTE, Cli.CGC_CNPJ as CNPJCLIENTE, "
    "Forn.FNOME as NOMEVENDEDOR, Ban.NOME_BANCO as NOMEBANCO, Rec.CRVALORBONUS, Rec.CRVALORCOMISSAO, "
    "Rec.CRVALORDESPESA, Rec.CRVALOROS, Rec.PAG10, Rec.OUTROS, Rec.BONIFICACAO, Rec.CRBORDERODATA, "
    "Rec.CRBORDERONUMERO, Rec.CRBORDEROTIPO, Rec.CRNUMEROCHEQUE, Rec.CRCOMISSAODOCUMENTO, Rec.CRSITUACAOCOBRANCA, "
    "Rec.CRCOMISSAOSITUACAOAUX\n";
// A name typed for a joined register keeps only titles whose row there matches it, so that join is an inner one:
// the same rows, and the engine may start from the register's index instead of reading every title.
QString LigacaoNome(bool nomeDigitado) { return nomeDigitado ? "join " : "left outer join "; }

// Each of the three joins is chosen on its own: a typed bank makes only Ban an inner join, while
// titles with no matching customer or seller still appear. The tests for blank must stay the same
// as those in MontaPesquisaReceber, or an inner join would drop titles without any name condition
// asking for it. The aliases are used by the conditions and by ordensReceber.
QString DeReceber(const FiltroTitulo& f)
{
    return "from ACRC5001 Rec\n" + LigacaoNome(!f.nome.trimmed().isEmpty()) +
           "AUGC0301 Cli on Cli.CODIGO_CLIENTE = Rec.CODIGO_CLIENTE\n" + LigacaoNome(!f.banco.trimmed().isEmpty()) +
           "AUGC0901 Ban on Ban.CODIGO_BANCO = Rec.NUMERO_DO_BANCO\n" + LigacaoNome(!f.vendedor.trimmed().isEmpty()) +
           "AUGC0501 Forn on Forn.FCOD = Rec.CODIGO_VENDEDOR\n";
}

const char* const selectPagar =
    "select pag.NUMERO_DOCUMENTO, pag.SEQUENCIA_DOCUMENTO, pag.CODIGO_FORNECEDOR, pag.PGLOCAL, pag.LOCAL, "
    "pag.DATA_DCTO, pag.DATA_EMISSAO, pag.DATA_JURO, pag.DATA_PGTO, pag.DATA_VCTO, pag.VALOR_DCTO, "
    "pag.VALOR_DESCONTO, pag.VALOR_DEVOLUCAO, pag.VALOR_JURO, pag.VALOR_PAGO, pag.SITUACAO, pag.TIPO_DCTO, "
    "pag.PGLIBERADO, pag.CODIGO_BANCO, pag.SERIE_DCTO, pag.DOCUMENTO_ORIGINAL, pag.CCCODIGO, pag.PGNFEDOCUMENTO, "
    "pag.ASCODIGO, pag.OBSERVACAO, Forn.FNOME as NOMEFORNECEDOR, Ban.NOME_BANCO as NOMEBANCO, Forn.FCNPJ_CIC, "
    "Forn.FCTACTB, Sit.ASDESCRICAO, Sit.ASCOR\n";
// Same scheme as DeReceber, with AUGC0501 now giving the supplier's name. Sit stays an outer join
// because no text of the filter searches it, so titles without an ASCODIGO are kept.
QString DePagar(const FiltroTitulo& f)
{
    return "from ACPC6001 pag\n" + LigacaoNome(!f.nome.trimmed().isEmpty()) +
           "AUGC0501 Forn on Forn.FCOD = pag.CODIGO_FORNECEDOR\n" + LigacaoNome(!f.banco.trimmed().isEmpty()) +
           "AUGC0901 Ban on Ban.CODIGO_BANCO = pag.CODIGO_BANCO\n"
           "left outer join AATC01AS Sit on Sit.ASCODIGO = pag.ASCODIGO\n";
}

// "Ordenar por ": the sorted columns of each item.
const QStringList ordensReceber[] = {{"Rec.NUMERO_DOCUMENTO", "Rec.SEQUENCIA"}, {"Rec.SEQUENCIA"}, {"Cli.NOME"},
                                     {"Rec.DATA_EMISSAO"}, {"Rec.DATA_VENCIMENTO"}, {"Rec.DATA_PAGAMENTO"}};
// Positions match the order buttons. The builders limit the index to 0 to 5, so both arrays need
// six entries.
const QStringList ordensPagar[] = {{"pag.NUMERO_DOCUMENTO"}, {"pag.SEQUENCIA_DOCUMENTO"}, {"Forn.FNOME"},
                                   {"pag.DATA_EMISSAO"},     {"pag.DATA_VCTO"},           {"pag.DATA_PGTO"}};

// Both statements share the same joins and conditions, which keeps the count equal to the rows
// found and lets one set of values serve both. The count leaves the order out, as it returns a
// single row. "where 1=1" lets every condition start with " and ", even when there is none before
// it.
PesquisaTitulo Junta(const char* select, const QString& de, const CondicoesTitulo& c, const QString& ordem,
                     tesouraria::ValoresSQL&& v)
{
    PesquisaTitulo p;
    p.sql = QString(select) + de + c.ligacoes + "where 1=1" + c.condicoes + ordem;
    p.sqlConta = "select count(*) as TotReg\n" + de + c.ligacoes + "where 1=1" + c.condicoes;
    p.valores = std::move(v);
    return p;
}

} // namespace

// Blank texts add no condition of their own. References to v and w are passed on to the helpers,
// so values are registered in the order the text is built.
PesquisaTitulo MontaPesquisaReceber(const FiltroTitulo& f)
{
    using tesouraria::ListaDeCodigos;
    tesouraria::ValoresSQL v;
    CondicoesTitulo c;
    QString& w = c.condicoes;
    if (dmGlobal)
        w += dmGlobal->SQLFiltroFilial("ACRC5001", "REC");
    // The list form needs both the "Filiais" mode and some text; with the box empty, the
    // single-branch filter is used.
    if (f.filiais && !f.filial.trimmed().isEmpty())
        w += v.Lista("Rec.CODIGO_FILIAL", ListaDeCodigos(f.filial), false, false, 2);
    else if (dmGlobal)
        w += dmGlobal->AdicionaFiltro("Rec.codigo_filial", f.filial, {}, db::FieldType::ftString, "I");
    const QString doc = f.documento.trimmed();
    if (!doc.isEmpty() && dmGlobal) {
        if (f.modoDocumento == 1) {
            // The cheque table is joined only in this mode, so other searches do not read it.
            // Though the join is an outer one, the filter on Ch.Numero_Cheque is what selects the
            // titles.
            c.ligacoes += "left outer join ARQCHE01 Ch on (Ch.TIPO_LANCAMENTO = 'C' and Ch.DUPLICATA_CONTRATO = "
                          "Rec.NUMERO_DOCUMENTO and Ch.DUPLICATA_SEQUENCIA = Rec.SEQUENCIA and Ch.FILIAL = "
                          "Rec.CODIGO_FILIAL and Ch.CODIGO_EMITENTE = Rec.CODIGO_CLIENTE)\n";
            w += dmGlobal->AdicionaFiltro("Ch.Numero_Cheque", doc, {}, db::FieldType::ftString, "C");
        } else if (f.modoDocumento == 2) {
            // A title with no series matches the document whatever its series is; otherwise the
            // two must be equal.
            c.ligacoes += "left outer join ACEM1401 doc on (doc.COD_CLI = Rec.CODIGO_CLIENTE and doc.DOCUMENTO = "
                          "Rec.NUMERO_DOCUMENTO and (Rec.CRSERIE is null or Rec.CRSERIE = doc.SERIE_DOC) and "
                          "doc.LOCAL_DOC = Rec.CODIGO_FILIAL)\n";
            w += dmGlobal->AdicionaFiltro("doc.MENFEIDNOTA", doc, {}, db::FieldType::ftString, "C");
        } else if (doc.size() <= 4 && f.onde != 1) {
            // Up to four characters follow the chosen position: "1234" with "begins with" becomes
            // like '1234%'. Five or more, or the "contains" position, go to the containing branch.
            w += " and Rec.NUMERO_DOCUMENTO like " + v.Valor(PadraoTitulo(doc, f.onde));
        } else {
            w += " and Rec.NUMERO_DOCUMENTO containing " + v.Valor(doc);
            // a number of all the column's six characters with no letter is contained only in itself: the same
            // comparison as an equality, which the document's index answers
            if (doc.size() == 6 && doc.toUpper() == doc.toLower())
                w += " and Rec.NUMERO_DOCUMENTO = " + v.Valor(doc);
        }
    }
    // Each of these three conditions goes with an inner join in DeReceber, chosen by the same test
    // on the same text.
    if (!f.nome.trimmed().isEmpty())
        w += NomeComo(v, "upper(Cli.NOME COLLATE PT_PT)", f.nome.trimmed(), f.onde);
    if (!f.banco.trimmed().isEmpty())
        w += NomeComo(v, "upper(Ban.NOME_BANCO)", f.banco.trimmed(), f.onde);
    if (!f.vendedor.trimmed().isEmpty())
        w += NomeComo(v, "upper(Forn.FNOME COLLATE PT_PT)", f.vendedor.trimmed(), f.onde);
    w += v.Lista("Rec.TIPO_DOCUMENTO", ListaDeCodigos(f.tipos), false, false, 2);
    const QString obs = f.observacao.trimmed();
    if (!obs.isEmpty()) {
        if (f.modoObservacao == 1) {
            // In this mode the observation box holds type codes. The call differs from the one for
            // f.tipos in its fourth argument, which makes the listed types the excluded ones.
            w += v.Lista("Rec.TIPO_DOCUMENTO", ListaDeCodigos(obs), false, true, 2);
        } else if (f.modoObservacao == 2) {
            // the module writes the note with the branch in front; older notes have none
            const QString chave =
                "Rec.NUMERO_DOCUMENTO || Rec.CODIGO_CLIENTE || cast(cast(Rec.SEQUENCIA as integer) as varchar(10))";
            // The note's key is document, customer and sequence run together, the sequence cast to
            // an integer first so that no decimals enter the text. Document 001234, customer 00077
            // and sequence 1 give 001234000771, or 01001234000771 with branch 01 in front. Using
            // exists keeps a title on one row however many notes match.
            w += " and exists (select 1 from AUGC70OB ob where ob.OBID = 'R' and ob.OBSEQUENCIA = 4 and (ob.OBCODIGO = " +
                 chave + " or ob.OBCODIGO = Rec.CODIGO_FILIAL || " + chave + ") and ob.OBTEXTO containing " +
                 v.Valor(obs) + ")";
        } else {
            // The pattern is registered once and its text reused in all eleven comparisons, OBS1
            // to OBS10 and OBSERVACAO.
            const QString p = v.Valor(PadraoTitulo(obs, f.onde));
            QStringList alternativas;
            for (int i = 1; i <= 10; ++i)
                alternativas << QString("upper(Rec.OBS%1) like %2").arg(i).arg(p);
            alternativas << "upper(Rec.OBSERVACAO) like " + p;
            // The parentheses keep the "or" chain together; without them, a match in one
            // observation would get past the other filters.
            w += " and (" + alternativas.join(" or ") + ")";
        }
    }
    CondicoesComuns(f, v, w, "Rec.SITUACAO_DOCUMENTO", "Rec.DATA_VENCIMENTO", "Rec.DATA_EMISSAO", "Rec.CODIGO_FILIAL",
                    "Rec.ICCODIGO");
    // The "Rec." prefix is needed because joined tables share column names, such as CODIGO_CLIENTE
    // in both Rec and Cli.
    if (!f.campoLivre.isEmpty() && dmGlobal)
        w += dmGlobal->AdicionaFiltro("Rec." + f.campoLivre, f.valorLivre, {}, f.tipoCampoLivre, "C");
    // An order outside the array is moved to the nearest end: -1 becomes 0 and 9 becomes 5.
    return Junta(selectReceber, DeReceber(f), c, OrdemTitulo(ordensReceber[qBound(0, f.ordem, 5)], f.decrescente),
                 std::move(v));
}

// Follows the receivable builder with fewer modes: the document and observation modes, the seller
// and the branch list are not read here.
PesquisaTitulo MontaPesquisaPagar(const FiltroTitulo& f)
{
    tesouraria::ValoresSQL v;
    CondicoesTitulo c;
    QString& w = c.condicoes;
    if (dmGlobal) {
        w += dmGlobal->SQLFiltroFilial("ACPC6001", "PAG");
        w += dmGlobal->AdicionaFiltro("Pag.pgLocal", f.filial, {}, db::FieldType::ftString, "I");
    }
    const QString doc = f.documento.trimmed();
    if (!doc.isEmpty()) {
        // The limit is one character lower than for receivables: "123" follows the chosen
        // position, while "1234" is searched anywhere in the number.
        if (doc.size() < 4 && f.onde != 1)
            w += " and upper(pag.NUMERO_DOCUMENTO) like " + v.Valor(PadraoTitulo(doc, f.onde));
        else
            w += " and pag.NUMERO_DOCUMENTO containing " + v.Valor(doc.toUpper());
    }
    if (!f.nome.trimmed().isEmpty())
        w += NomeComo(v, "upper(Forn.FNOME COLLATE PT_PT)", f.nome.trimmed(), f.onde);
    if (!f.banco.trimmed().isEmpty())
        w += NomeComo(v, "upper(Ban.NOME_BANCO)", f.banco.trimmed(), f.onde);
    if (!f.observacao.trimmed().isEmpty())
        w += " and upper(pag.OBSERVACAO COLLATE PT_PT) like " + v.Valor(PadraoTitulo(f.observacao.trimmed(), f.onde));
    w += v.Lista("pag.TIPO_DCTO", tesouraria::ListaDeCodigos(f.tipos), false, false, 1);
    CondicoesComuns(f, v, w, "pag.SITUACAO", "pag.DATA_VCTO", "pag.DATA_EMISSAO", "pag.PGLOCAL", "pag.ICCODIGO");
    if (!f.campoLivre.isEmpty() && dmGlobal)
        w += dmGlobal->AdicionaFiltro(f.campoLivre, f.valorLivre, {}, f.tipoCampoLivre, "I");
    return Junta(selectPagar, DePagar(f), c, OrdemTitulo(ordensPagar[qBound(0, f.ordem, 5)], f.decrescente), std::move(v));
}

// ---------------------------------------------------------------- the window

TfmPesquisaTitulo::TfmPesquisaTitulo(const QString& nome, const QString& tabela, const QStringList& ordens,
                                     QWidget* parent)
    : ui::Form(nome, parent),
      quConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quConsulta"),
      quAux(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quAux"),
      ui_(std::make_unique<Ui::TfmPesquisaTitulo>()), tabela_(tabela)
{
    // Creates the controls, so everything below that touches ui_ has to come after it.
    ui_->setupUi(this);
    KeyPreview = true;
    CloseOnEscape = true;
    DefaultButton = ui_->bbOk;
    // Tracing is attached before the derived constructor runs, so a handler set there must pass on
    // the one it finds.
    if (dmGlobal) {
        dmGlobal->LigarTrace(quConsulta);
        dmGlobal->LigarTrace(quAux);
    }
    const QList<QRadioButton*> botoes = {ui_->rgOrdem0, ui_->rgOrdem1, ui_->rgOrdem2,
                                         ui_->rgOrdem3, ui_->rgOrdem4, ui_->rgOrdem5};
    // A button beyond the given captions is hidden; value(i) returns an empty text there, where
    // indexing would go out of range.
    for (int i = 0; i < botoes.size(); ++i) {
        botoes[i]->setVisible(i < ordens.size());
        botoes[i]->setText(ordens.value(i));
    }
    ui_->rgOrdem0->setChecked(true);
    // The first character of each item is the code searched for, so the leading space of "    -
    // Aberta" has a meaning and must stay. The empty item means any situation.
    ui_->cbSituacao->addItems({"", "*  -  Paga", "D - Devolução", "    - Aberta", "P  - Paga parcialmente em andamento",
                               "#  - Paga parcialmente", "C  - Crédito", "V - Provisão"});
    // Panel 0 shows the table's total and panel 1 the count of the last search.
    ui_->stbPesquisa->AddPanel(250);
    ui_->stbPesquisa->AddPanel(250);
    BindFields({&quConsulta});
    ui::DBGrid& g = *ui_->dbgdPesquisa;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    // Double-clicking a row accepts it. bbOkClick only runs the search, so this and F3 are where
    // the window sets mrOk.
    g.OnDblClick = [this] { SetModalResult(ui::mrOk); };
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        // The handler receives the column itself, while the sort needs its position, so it is
        // looked up by address. The layout is saved straight after the sort.
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c) {
                dbgdGeralTitleClick(g, i);
                SalvarConfiguracaoDBGrid(g, false);
            }
    };
    ui::OnClick(ui_->bbOk, this, [this] { bbOkClick(); });
    ui::OnClick(ui_->sbPesqTipoDoc, this, [this] { sbPesqTipoDocClick(); });
    ui::OnMouseClick(ui_->edAlternativo, [this] { edAlternativoDblClick(); }, ui::MouseClick::DoubleClick);
}

TfmPesquisaTitulo::~TfmPesquisaTitulo()
{
    quConsulta.Close();
    quAux.Close();
}

ui::DBGrid& TfmPesquisaTitulo::Grade() { return *ui_->dbgdPesquisa; }

// The flag is kept besides the grid's own setting because F3 has to know whether to mark the row
// it accepts.
void TfmPesquisaTitulo::SetMultipla(bool multipla)
{
    multipla_ = multipla;
    ui_->dbgdPesquisa->SetMultiSelect(multipla);
}

void TfmPesquisaTitulo::PreparaSelecao(bool multipla, db::DataSet* dados)
{
    SetMultipla(multipla);
    const QString max = dmGlobal ? dmGlobal->ParamEmpresa("UGMAXIMIZAJANELA") : QString();
    // The flag is added to the present state, so other window states are not lost.
    if (max == "S" || max == "O")
        setWindowState(windowState() | Qt::WindowMaximized);
    if (dados)
        CarregaCampos(*dados);
}

// Calls fn with the query standing on each selected row, in the order of the result and not of the
// clicks: rows 4 and then 2 marked are visited as 2, 4. fn should read the row and not move the
// query. Afterwards the query stands at the end.
void TfmPesquisaTitulo::PercorreSelecionadas(const std::function<void(const db::Query&)>& fn)
{
    QSet<db::Bookmark> marcados;
    for (db::Bookmark b : Grade().SelectedRows())
        marcados.insert(b);
    for (quConsulta.First(); !quConsulta.Eof(); quConsulta.Next())
        if (marcados.contains(quConsulta.GetBookmark()))
            fn(quConsulta);
}

// Fills the free-field combo and its two parallel lists, replacing what they held. The blank first
// item means no field, so combo item i + 1 belongs to entry i of the lists.
void TfmPesquisaTitulo::CarregaCampos(db::DataSet& dados)
{
    camposLivres_.clear();
    tiposLivres_.clear();
    ui_->cbCampos->clear();
    ui_->cbCampos->addItem(QString());
    // Without dmGlobal the set is empty and no field passes the test, which leaves just the blank
    // item.
    const QSet<QString> colunas = dmGlobal ? dmGlobal->ColunasDasTabelas({{"T", tabela_}}, true) : QSet<QString>();
    for (const QString& n : dados.FieldNames()) {
        const db::Field& f = dados.FieldByName(n);
        if (f.Kind != db::FieldKind::fkData || !colunas.contains(n.toUpper()))
            continue;   // a joined or calculated field is no column of the table
        camposLivres_ << n.toUpper();
        tiposLivres_ << f.DataType;
        ui_->cbCampos->addItem(f.Caption());
    }
}

// Reads the controls as they stand, without checking them; dates stay as text until the builder
// converts them. The seller is not set here.
FiltroTitulo TfmPesquisaTitulo::Filtro() const
{
    FiltroTitulo f;
    f.documento = ui_->edDoc->text();
    f.nome = ui_->edCLi->text();
    f.banco = ui_->edBco->text();
    f.observacao = ui_->edObs->text().toUpper();
    f.situacao = ui_->cbSituacao->currentText();
    f.vencimentoInicial = ui_->mdDataInicio->Text();
    f.vencimentoFinal = ui_->mdDataFinal->Text();
    f.emissaoInicial = ui_->mdEmissaoInicial->Text();
    f.emissaoFinal = ui_->mdEmissaoFinal->Text();
    f.filial = ui_->edFilial->text();
    // The captions carry the modes, so these texts must equal the ones the click handlers write.
    // An unknown caption falls back to mode 0, or to a single branch.
    f.filiais = ui_->laFilial->text() == "Filiais";
    f.tipos = ui_->edTipoDocAleatorio->text();
    const QString doc = ui_->laDocumento->text();
    f.modoDocumento = doc == "Cheque" ? 1 : doc == "Chave Doc." ? 2 : 0;
    const QString obs = ui_->laObs->text();
    f.modoObservacao = obs == "Exceto Tipo(s)" ? 1 : obs == "Observação Adicional" ? 2 : 0;
    // Anything other than the first or third button, even none checked, counts as "contains".
    f.onde = ui_->rgOnde0->isChecked() ? 0 : ui_->rgOnde2->isChecked() ? 2 : 1;
    const QList<QRadioButton*> ordens = {ui_->rgOrdem0, ui_->rgOrdem1, ui_->rgOrdem2,
                                         ui_->rgOrdem3, ui_->rgOrdem4, ui_->rgOrdem5};
    for (int i = 0; i < ordens.size(); ++i)
        if (ordens[i]->isChecked())
            f.ordem = i;
    f.decrescente = ui_->ckDecrescente->isChecked();
    // Subtracting 1 skips the blank item: item 0 gives -1 and an empty combo gives -2, and both
    // leave campoLivre empty, so the builders ignore valorLivre.
    const int campo = ui_->cbCampos->currentIndex() - 1;
    if (campo >= 0 && campo < camposLivres_.size()) {
        f.campoLivre = camposLivres_[campo];
        f.tipoCampoLivre = tiposLivres_[campo];
    }
    f.valorLivre = ui_->edAlternativo->text();
    return f;
}

FiltroTitulo TfmPesquisaTitulo::FiltroComTextos(const QString& documento, const QString& nome, const QString& banco,
                                                const QString& situacao, const QString& observacao,
                                                const QString& vencimentoInicial, const QString& vencimentoFinal,
                                                const QString& emissaoInicial, const QString& emissaoFinal) const
{
    // Starts from the window so that filters not passed in, such as branch, types, order and
    // position, still apply. An empty argument clears its filter and does not fall back to the
    // box.
    FiltroTitulo f = Filtro();
    f.documento = documento;
    f.nome = nome;
    f.banco = banco;
    f.situacao = situacao;
    f.observacao = observacao;
    f.vencimentoInicial = vencimentoInicial;
    f.vencimentoFinal = vencimentoFinal;
    f.emissaoInicial = emissaoInicial;
    f.emissaoFinal = emissaoFinal;
    return f;
}

// Returns the count text for the status bar. It is empty when the search fails or when
// UGCREATORPESQUISA is "D".
QString TfmPesquisaTitulo::Pesquisar(const FiltroTitulo& f)
{
    TraceScope t("[" + Rotina() + "]");
    // Declared outside the try so that the handler can report the statement; it is still empty if
    // Monta itself failed.
    QString sql;
    try {
        // Built before the old result is closed, so an invalid date leaves the previous rows open
        // in the grid.
        PesquisaTitulo p = Monta(f);
        sql = p.sql;
        const QString criador = ParamTitulo("UGCREATORPESQUISA");
        quConsulta.Close();
        quConsulta.SetSQLText(p.sql);
        // Values go in after the text, since they belong to the parameters of that text.
        p.valores.Aplica(quConsulta);
        // dmGlobal needs no test here: without it ParamTitulo returns an empty text and neither
        // letter matches.
        if (criador == "S" || criador == "D")
            dmGlobal->AdicionaFieldDraveCreatorAlias(quConsulta, tabela_, AliasCriador());
        if (bDetectarErroSQL)
            MostraAvisoExtenso(TextoInspecao(),
                               InspecaoComValores() ? GetSQLtextComParametros(quConsulta) : quConsulta.SQLText(),
                               false, "Confirmação");
        quConsulta.Open();
        // "D" ends here, with the rows open and no count run.
        if (criador == "D")
            return {};
        quAux.Close();
        quAux.SetSQLText(p.sqlConta);
        // The same values fit the count because Junta gives it the same conditions.
        p.valores.Aplica(quAux);
        if (bDetectarErroSQL)
            MostraAvisoExtenso(TextoInspecaoConta(), GetSQLtextComParametros(quAux), false, "Confirmação");
        quAux.Open();
        const QString r = "Registros Encontrados: " + QString::number(quAux.FieldByName("TotReg").AsInteger());
        quAux.Close();
        return r;
    } catch (const db::EAbort&) {
        // An abort goes on to the caller without a message. This handler has to stand before the
        // general one, which would otherwise take an abort that derives from std::exception.
        quAux.Close();
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(Rotina(), e, sql);
        quAux.Close();
        MostraAviso("Falha ao realizar pesquisa\r" + TratarExcecao(e));
        return {};
    }
}

// A failed search returns an empty text, which also clears the count left by the previous one.
void TfmPesquisaTitulo::bbOkClick()
{
    ui_->stbPesquisa->Panels(1).SetText(Pesquisar(Filtro()));
    // The whole-table total is counted at most once per window, as it does not depend on the
    // filter.
    if (ParamTitulo("UGCREATORPESQUISA") != "D" && !totalMostrado_ && ParamTitulo("UGCONTAREGISTROPESQ") != "S") {
        ui_->stbPesquisa->Panels(0).SetText("Total de Registros: " + QString::number(TotalRegistros(TabelaTotal())));
        totalMostrado_ = true;
    }
}

void TfmPesquisaTitulo::edAlternativoDblClick()
{
    QStringList itens;
    // Starts at 1 to leave out the blank item.
    for (int i = 1; i < ui_->cbCampos->count(); ++i)
        itens << ui_->cbCampos->itemText(i);
    QString escolhido;
    // findText gives -1 for a text that is not in the combo, and max turns that into 0, the blank
    // item.
    if (SelecionaFitraLista("Pesquisa de Campo", "Filtro", itens, escolhido))
        ui_->cbCampos->setCurrentIndex(std::max(0, ui_->cbCampos->findText(escolhido)));
}

void TfmPesquisaTitulo::sbPesqTipoDocClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TipoDocumentos(), codigo, r2, r3, "IDCARACTER") || codigo.trimmed().isEmpty())
        return;
    QLineEdit* e = ui_->edTipoDocAleatorio;
    // Builds the quoted list that ListaDeCodigos takes: the first pick gives 'A' and the second
    // makes it 'A', 'B'. The same code picked twice is written twice.
    e->setText(e->text().isEmpty() ? "'" + codigo.trimmed() + "'" : e->text() + ", '" + codigo.trimmed() + "'");
}

void TfmPesquisaTitulo::FormShow()
{
    // Kept in a member because the mode has to last beyond this method; FormClose releases it.
    gancho_ = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    if (dmGlobal) {
        SalvarConfiguracaoDBGrid(*ui_->dbgdPesquisa, true);
        dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
        // Has to follow the load, so that with "N" the texts just restored are blanked again.
        if (ParamTitulo("UGRECUPERAPESQ") == "N")
            TdmGlobal::LimpaEdit(this, true);
    }
    ui_->edDoc->setFocus();
    ui_->edDoc->selectAll();
}

void TfmPesquisaTitulo::FormClose(ui::CloseAction& action)
{
    (void)action;
    if (dmGlobal) {
        // The second argument separates saving from loading: false here, true in FormShow.
        SalvarConfiguracaoDBGrid(*ui_->dbgdPesquisa, false);
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    }
    gancho_.reset();
}

// True means the key was handled; false lets it go on to the control.
bool TfmPesquisaTitulo::FormKeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F11:
        ui_->dbgdPesquisa->setFocus();
        return true;
    case Qt::Key_F12:
        ui_->edDoc->setFocus();
        return true;
    case Qt::Key_F3:
        bbOkClick();
        // F3 searches and accepts the first row in one step. With no rows the window stays open,
        // so the filter can be changed.
        if (quConsulta.Active() && !quConsulta.IsEmpty()) {
            quConsulta.First();
            // PercorreSelecionadas visits only marked rows, so in multiple mode the row has to be
            // marked or nothing would be collected.
            if (multipla_)
                ui_->dbgdPesquisa->SetCurrentRowSelected(true);
            SetModalResult(ui::mrOk);
        }
        return true;
    case Qt::Key_F5:
        // Brings up the document type filter, whose text Filtro() reads whether or not the box is
        // visible.
        for (QWidget* w : std::initializer_list<QWidget*>{ui_->laTipoDoc, ui_->edTipoDocAleatorio, ui_->sbPesqTipoDoc})
            w->setVisible(true);
        ui_->edBco->resize(70, ui_->edBco->height());
        return true;
    case Qt::Key_Delete:
        // Delete clears the free field only while the combo has the focus; elsewhere it must still
        // delete text in the edits.
        if (ui_->cbCampos->hasFocus()) {
            ui_->cbCampos->setCurrentIndex(0);
            return true;
        }
        return false;
    default:
        return false;
    }
}
