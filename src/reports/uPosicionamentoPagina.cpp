/*
 * Reads the rows of one layout into a hash keyed by component name, then applies them to a
 * report's bands, controls, page size and margins. The table is read in full before the first
 * change, and a second query checks field names in the database catalogue while controls are
 * rebound. Bands are set first, then controls, then the page. A band or control without a row gets
 * the zeroed default and is switched off, while the page and margins stay as designed.
 */
#include "uPosicionamentoPagina.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/Units.h"
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <memory>
#include <vector>

namespace {

// A row of the layout for one component ("" and 0 when it has none).
struct LinhaLayout {
    QString campoFisico, tabela, fonte, fonteCor, assumeTexto, campoNome, parent;
    // A fonteTamanho of 0 switches the band or control off. campoTamanho is a band's height or a
    // control's width, and a negative value also asks for a move to another band.
    double fonteTamanho = 0, horizontal = 0, vertical = 0, campoTamanho = 0;
    // Tells a stored row from the default that a missing name yields; both can hold zeros.
    bool existe = false;
};

// A column the result lacks reads as an empty string, and in Numero as 0, so neither ends the run.
QString Texto(db::Query& q, const char* campo)
{
    db::Field* f = q.FindField(campo);
    return f ? f->AsString() : QString();
}
double Numero(db::Query& q, const char* campo)
{
    db::Field* f = q.FindField(campo);
    return f ? f->AsFloat() : 0.0;
}

LinhaLayout LePosicaoDaLinha(db::Query& q)
{
    LinhaLayout p;
    p.existe = true;
    p.campoFisico = Texto(q, "IPCAMPOFISICO").trimmed();
    p.tabela = Texto(q, "IPTABELA").trimmed();
    p.fonte = Texto(q, "IPFONTE");
    p.fonteCor = Texto(q, "IPFONTECOR");
    p.assumeTexto = Texto(q, "IPASSUMETEXTO");
    p.campoNome = Texto(q, "IPCAMPONOME");
    p.parent = Texto(q, "IPPARENT").trimmed();
    p.fonteTamanho = Numero(q, "IPFONTETAMANHO");
    p.horizontal = Numero(q, "IPHORIZONTAL");
    p.vertical = Numero(q, "IPVERTICAL");
    p.campoTamanho = Numero(q, "IPCAMPOTAMANHO");
    return p;
}

// The component name as the database compares it: upper case, trailing blanks not counted.
QString ChaveNome(const QString& nome)
{
    // "Titulo  " and "TITULO" both become "TITULO"; leading blanks still count as part of the
    // name.
    QString n = nome.toUpper();
    while (n.endsWith(' ')) n.chop(1);
    return n;
}

// The rows of one layout, read once, by component name (the first row of a name counts).
class LinhasDoLayout {
public:
    LinhasDoLayout(db::Query& q, int id)
    {
        q.Close();
        q.SetSQLText("Select * from augc11ip Where ipidentificador = :ID");
        q.ParamByName("ID").SetAsInteger(id);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const QString chave = ChaveNome(Texto(q, "IPNOMECOMPONENTE"));
            // QHash::insert would replace an earlier entry, so the contains test is what keeps the
            // first row of a repeated name.
            if (!linhas_.contains(chave)) linhas_.insert(chave, LePosicaoDaLinha(q));
        }
        q.Close();
    }
    // value() returns a default LinhaLayout for an unknown name, with existe false and sizes 0.
    LinhaLayout Posicao(const QString& nome) const { return linhas_.value(ChaveNome(nome)); }

private:
    QHash<QString, LinhaLayout> linhas_;
};

// The rows are edited and imported by users: the column reaches the select list only when it is a column
// of that table.
bool ColunaExiste(db::Query& q, const QString& tabela, const QString& campo)
{
    // Names go into the SQL as text and cannot be bound as parameters, so their form is tested
    // first: "NOME, VALOR" fails on the comma and returns false without a query.
    static const QRegularExpression identificador("^[A-Za-z_][A-Za-z0-9_$]*$");
    if (!identificador.match(tabela).hasMatch() || !identificador.match(campo).hasMatch()) return false;
    q.Close();
    q.SetSQLText("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :TABELA "
                 "and RDB$FIELD_NAME = :CAMPO");
    // Firebird stores unquoted identifiers in upper case, so the names are raised to match the
    // catalogue.
    q.ParamByName("TABELA").SetAsString(tabela.toUpper());
    q.ParamByName("CAMPO").SetAsString(campo.toUpper());
    q.Open();
    const bool existe = q.Fields(0).AsInteger() > 0;
    q.Close();
    return existe;
}

// Only the first detail band counts; its direct dataset pointer goes before its dataset name, and
// a report without such a band gives nullptr.
db::DataSet* DadosDoRelatorio(report::Report& r)
{
    for (const auto& b : r.Bands())
        if (b->Kind == report::BandKind::Detail) return b->DataSet ? b->DataSet : r.DataSetByName(b->DataSetName);
    return nullptr;
}

// The field of a data text or data-bound rich text, added to its query's select list.
void LigaCampo(report::Report& r, report::ReportObject& o, const LinhaLayout& p, db::Query& aux)
{
    o.DataField = p.campoFisico;
    // Without a table the field is taken as one the query already supplies, and the select list is
    // left alone.
    if (p.tabela.isEmpty()) return;
    // Only a db::Query has a select list to extend; another kind of dataset, or none, ends here.
    auto* q = dynamic_cast<db::Query*>(r.DataSetByName(o.DataSetName));
    if (!q) return;
    if (!ColunaExiste(aux, p.tabela, p.campoFisico)) {
        MostraAviso(QString("Campo %1.%2 da configuração de impressão não existe.").arg(p.tabela, p.campoFisico));
        return;
    }
    TdmGlobal::AlocaSelect(p.campoFisico, *q);
    dmGlobal->CriarTField(p.campoFisico, p.tabela, p.campoFisico, {}, *q);
    // The detail band's own dataset is not opened here; other queries are, if still closed.
    if (q != DadosDoRelatorio(r) && !q->Active()) q->Open();
}

bool FamiliaLabel(report::ObjectKind k)
{
    using K = report::ObjectKind;
    return k == K::Label || k == K::DataText || k == K::Expression || k == K::SystemData || k == K::Memo;
}

void AplicaObjeto(report::Report& r, report::ReportObject& o, const LinhaLayout& p, report::Band& banda, db::Query& aux)
{
    using K = report::ObjectKind;
    const bool ricoComDados = o.Kind == K::RichText && !o.DataField.isEmpty();
    // An empty campoFisico keeps the binding the control was designed with.
    if (!p.campoFisico.isEmpty() && (o.Kind == K::DataText || ricoComDados)) LigaCampo(r, o, p, aux);
    if (FamiliaLabel(o.Kind) || ricoComDados) {
        o.Enabled = p.fonteTamanho != 0;
        o.Left = p.horizontal;
        o.Top = p.vertical;
        o.Font.Family = p.fonte;
        o.Font.Size = p.fonteTamanho;
        if (!p.fonteCor.trimmed().isEmpty()) o.Font.Color = report::ColorFromName(p.fonteCor);
        if (o.Kind == K::Label && p.assumeTexto == "S") o.Text = p.campoNome;
        // A size of 60 sets the width to 60. A size of -60 moves the control to `banda` and sets
        // the width to 60, while -1 moves it and keeps its width. Top is already set from the row,
        // so the move passes the new position.
        if (p.campoTamanho > 0) {
            o.Width = p.campoTamanho;
        } else if (p.campoTamanho < 0) {
            r.MoveObject(o, banda, o.Top);
            if (p.campoTamanho < -1) o.Width = -p.campoTamanho;
        }
        // This comes after the size rule, so a row with both a negative size and a parent ends in
        // the named band. An unknown band name moves nothing.
        if (!p.parent.isEmpty() && FamiliaLabel(o.Kind))
            if (report::Band* pai = r.FindBand(p.parent); pai && pai != o.Parent) r.MoveObject(o, *pai, o.Top);
    } else {
        // Other kinds take only visibility and position from the row; font and size stay as
        // designed.
        o.Enabled = p.fonteTamanho != 0;
        o.Left = p.horizontal;
        o.Top = p.vertical;
    }
}

// Controls refused here are never looked up, so a barcode or picture without a row stays visible
// instead of being switched off.
bool Aplicavel(const report::ReportObject& o)
{
    using K = report::ObjectKind;
    switch (o.Kind) {
    case K::RichText: return !o.DataField.isEmpty();   // the data-bound one only
    case K::Barcode: case K::Picture: return false;
    default: return true;
    }
}

} // namespace

void AplicaPosicionamentoPagina(report::Report& relatorio, int idLayout, report::Report& container,
                                report::Band& banda)
{
    TraceScope t("AplicaPosicionamentoPagina");
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    if (!q) throw std::runtime_error("Não foi possível criar a consulta da configuração de impressão.");
    std::unique_ptr<db::Query> aux = dmGlobal->CriarIbQuery();
    // Moving controls between bands changes the lists: the components are taken first, in their order.
    std::vector<report::Band*> bandas;
    std::vector<report::ReportObject*> objetos;
    for (const auto& b : container.Bands()) {
        // Child and group header bands keep their own height and visibility, but their controls
        // are still collected below.
        if (b->Kind != report::BandKind::Child && b->Kind != report::BandKind::GroupHeader) bandas.push_back(b.get());
        for (const auto& o : b->Objects())
            if (Aplicavel(*o)) objetos.push_back(o.get());
    }
    const LinhasDoLayout linhas(*q, idLayout);
    for (report::Band* b : bandas) {
        // A band without a row ends disabled with height 0.
        const LinhaLayout p = linhas.Posicao(b->Name);
        b->Enabled = p.fonteTamanho != 0;
        b->Height = p.campoTamanho;
    }
    for (report::ReportObject* o : objetos) AplicaObjeto(container, *o, linhas.Posicao(o->Name), banda, *aux);
    // Without the report's own row the page keeps its designed size.
    const LinhaLayout pagina = linhas.Posicao(relatorio.Name);
    if (pagina.existe) {
        relatorio.Page.Length = pagina.vertical;
        relatorio.Page.Width = pagina.horizontal;
    }
    // MARGEM is a reserved row name: horizontal is the left margin and vertical the top one. The
    // right and bottom margins are not changed.
    const LinhaLayout margem = linhas.Posicao("MARGEM");
    if (margem.existe) {
        relatorio.Page.LeftMargin = margem.horizontal;
        relatorio.Page.TopMargin = margem.vertical;
    }
}
