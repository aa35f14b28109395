// Product subgroups, bar codes that stand for a quantity, the documents an exit document refers to and
// the receivable write-off rows.
#include "products/uDmUGInterno.h"
#include <QApplication>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>
#include <QChar>
#include <QCoreApplication>

namespace dmug {

namespace {

// ---- subgroups
void QuSubGrupoNewRecord(TDmUG&, db::DataSet& ds)
{
    // The subgroup belongs to the group that is current in quGrupo; with no such row the field
    // stays blank and the save refuses it.
    ds.FieldByName("GRCODIGO").SetAsString(ValorGlobal("quGrupo", "CODIGO"));
    ds.FieldByName("SGATIVO").SetAsString("S");
}

// The group being typed is saved first; when its own checks refuse it, the subgroup goes on.
void SalvaGrupoAtual()
{
    db::DataSet* grupo = DataSetGlobal("quGrupo");
    if (!grupo)
        return;
    // EAbort alone is swallowed, because the refusal has already been shown. Another kind of error
    // goes up and stops the subgroup's save as well.
    try {
        dmGlobal->SalvarAlteracoes(*grupo);
    } catch (const db::EAbort&) {
    }
}

void QuSubGrupoBeforePost(TDmUG&, db::DataSet& ds)
{
    // The group goes first so that the row the subgroup points to can be in the table before it.
    SalvaGrupoAtual();
    if (Vazio(ds.FieldByName("SGDESCRICAO")))
        Recusa("Você deve informar a descrição");
    // This has to pass before the numbering below, which counts within GRCODIGO.
    if (Vazio(ds.FieldByName("GRCODIGO")))
        Recusa("Você deve informar o grupo a qual pertence este subgrupo");
    db::Field& numero = ds.FieldByName("SGNUMERO");
    // Each group has its own sequence, so two groups may both have a subgroup with the same
    // number.
    if (Vazio(numero))
        numero.SetAsString(ProximoNumeroTexto("SGNUMERO", "ACEC12SG", "GRCODIGO", Texto(ds, "GRCODIGO")));
    // A used subgroup keeps its number, but its other fields can still be saved; the products are
    // counted only if the number was edited.
    if (Inserindo(ds)) {
        ds.FieldByName("SGCODIGO").SetAsInteger(ProximoCodigo("SGCODIGO", "ACEC12SG", " Where SGCODIGO >0 "));
    } else if (ValorMudou(numero) && dmGlobal->ContadorDados("SGCODIGO", "ACEC1101", Numero(ds, "SGCODIGO")) > 0) {
        Recusa("SubGrupo já está sendo utilizado em um produto.\rNão é possível modificar a numeração.\rOperação abortada.");
    }
}

void QuSubGrupoBeforeDelete(TDmUG&, db::DataSet& ds)
{
    // Products hold SGCODIGO, so a subgroup is deleted only while no row of ACEC1101 carries it.
    if (dmGlobal->CarregaNumeroInteiro("count(*)", "ACEC1101", "where SGCODIGO=" + Numero(ds, "SGCODIGO")) > 0)
        Recusa("SubGrupo já está sendo utilizado em um produto.\rOperação abortada.");
}

// ---- bar code x quantity
void QuProdCBQNewRecord(TDmUG&, db::DataSet& ds)
{
    // Taken from the product that is current in quProdutos; without one the field stays blank and
    // the save asks for it.
    ds.FieldByName("PRCODIGO").SetAsString(ValorGlobal("quProdutos", "CODIGO"));
}

void QuProdCBQBeforePost(TDmUG&, db::DataSet& ds)
{
    if (Vazio(ds.FieldByName("PRCODIGO")))
        Recusa("Você deve informar o código do produto");
    if (Vazio(ds.FieldByName("CBQEAN")))
        Recusa("Você deve informar o código EAN");
    // Written as a negated comparison, so that a value that is not a number is refused along with
    // zero and negatives.
    if (!(ds.FieldByName("CBQQUANTIDADE").AsFloat() > 0))
        Recusa("Você deve informar a quantidade");
    if (Inserindo(ds))
        ds.FieldByName("CBQCODIGO").SetAsInteger(ProximoCodigo("CBQCODIGO", "ACEC11CBQ", " Where CBQCODIGO >0 "));
}

// ---- referenced documents
// The fields each kind of reference needs, in the order the message names them.
struct Exigencia {
    const char* campo;
    // The text carries its own leading space and trailing comma, so the missing names can simply
    // be joined: " UF," and " Modelo," give " UF, Modelo,".
    const char* nome;
};
// Kinds 1 and 4 are absent because they are checked by the length of their access key instead.
const std::vector<std::pair<int, std::vector<Exigencia>>> exigenciasPorTipo{
    {2, {{"DFRUF", " UF,"}, {"DFRCPFCNPJ", " CPF / CNPJ,"}, {"DFRSERIE", " Série,"}, {"DFRNF", " Número NF,"},
         {"DFRMOD", " Modelo,"}}},
    {3, {{"DFRUF", " UF,"}, {"DFRIE", " IE,"}, {"DFRSERIE", " Série,"}, {"DFRNF", " Número NF,"},
         {"DFRCPFCNPJ", " CPF / CNPJ,"}, {"DFRAAMM", " Ano/Mês,"}, {"DFRMOD", " Modelo,"}}},
    {5, {{"DFRECF", " ECF,"}, {"DFRCOO", " COO,"}, {"DFRMOD", " Modelo,"}}},
};

// Indexed by the kind itself; the empty first entry keeps 1 to 5 in place, and the reader has to
// check the range before indexing.
const char* const textosTipo[] = {"", "1-NF-e", "2-NF", "3-Produtor Rural", "4-CT-e", "5-Cupom Fiscal"};

// Only the length is tested, after trimming: 43 characters are too short and 44, the length of an
// NF-e access key, pass.
bool ChaveCurta(db::DataSet& ds, const char* campo) { return Texto(ds, campo).trimmed().size() < 44; }

void quSaidaDocsRefBeforePost(db::DataSet& ds)
{
    bool numero = false;
    // The flag tells a blank or non-numeric kind from a real number; the value alone would be 0 in
    // both cases.
    const int tipo = Texto(ds, "DFRTIPO").trimmed().toInt(&numero);
    if (!numero)
        Recusa("Tipo do documento referenciado inválido.");
    if (tipo == 1 && ChaveCurta(ds, "DFRNFEIDNOTA"))
        Recusa("Informar Chave da NFe correto.");
    if (tipo == 4 && ChaveCurta(ds, "DFRREFCTE"))
        Recusa("Verificar se o campo informado está preenchido corretamente: Chave CTe");
    for (const auto& [t, exigidos] : exigenciasPorTipo) {
        if (t != tipo)
            continue;
        // All missing fields are gathered before refusing, so the user sees them in one message:
        // kind 5 without COO and model ends in " COO, Modelo,".
        QString faltam;
        for (const Exigencia& e : exigidos)
            if (Vazio(ds.FieldByName(e.campo)))
                faltam += QString::fromUtf8(e.nome);
        if (!faltam.isEmpty())
            Recusa("Verificar se os campos informados estão preenchidos corretamente: " + faltam);
    }
    // The code is the highest one plus 1, taken at the save and not when the row is opened.
    if (Inserindo(ds))
        ds.FieldByName("DFRCODIGO").SetAsInteger(dmGlobal->MaximoDado("DFRCODIGO", "ACEM14DFR", "", "") + 1);
}

void quSaidaDocsRefNewRecord(db::DataSet& ds)
{
    // This dataset is outside the shared handler family, so it zeroes its own float fields, before
    // the values below are filled in.
    TdmGlobal::ZerarFloatField(ds);
    // Ties the reference to the exit document that is current in quMov: each pair gives the field
    // here and the column it is copied from. With quMov closed or empty the texts are "".
    for (const auto& [campo, doMov] : {std::pair{"DFRDOCUMENTO", "DOCUMENTO"}, std::pair{"DFRLOCAL", "LOCAL_DOC"},
                                       std::pair{"DFROPERACAO", "OPERACAO_DOC"}, std::pair{"DFRSERIE_DOC", "SERIE_DOC"},
                                       std::pair{"DFRCODCLI", "COD_CLI"}})
        ds.FieldByName(campo).SetAsString(ValorGlobal("quMov", doMov));
    // The date is copied as a date value, which needs a current row; without one DFRDATA is left
    // as it was.
    const db::DataSet* mov = DataSetGlobal("quMov");
    if (mov && mov->Active() && !mov->IsEmpty())
        ds.FieldByName("DFRDATA").SetAsDateTime(mov->FieldByName("DATA").AsDateTime());
}

void quSaidaDocsRefDFRTIPOGetText(db::Field& f, QString& texto, bool exibicao)
{
    // While the field is edited the stored number stays visible, since the text is then left
    // untouched.
    if (!exibicao)
        return;
    bool numero = false;
    const int tipo = f.AsString().trimmed().toInt(&numero);
    // The range test keeps the index inside textosTipo; anything else is shown as blank.
    texto = numero && tipo >= 1 && tipo <= 5 ? textosTipo[tipo] : "";
}

// The generic grid window shows the kind's text again; nothing when that window is not open.
void quSaidaDocsRefDFRTIPOChange(db::Field&)
{
    // The redraw is only cosmetic, so a failure here must not disturb the edit that caused it.
    try {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            if (janela->objectName() != "fmPesquisa")
                continue;
            if (auto* grade = janela->findChild<QWidget*>("dbgdPesquisa")) {
                // repaint draws at once, while update leaves a further paint for the event loop.
                grade->repaint();
                grade->update();
            }
        }
    } catch (...) {
    }
}

// ---- write-off rows
void quReceberBXBeforePost(db::DataSet& ds)
{
    // Blank columns get fixed fillers before the row is stored. SEQUENCIA is tested for null and
    // not for blank, so a 0 already there is kept.
    if (Vazio(ds.FieldByName("NUMERO_DOCUMENTO")))
        ds.FieldByName("NUMERO_DOCUMENTO").SetAsString("000000");
    if (ds.FieldByName("SEQUENCIA").IsNull())
        ds.FieldByName("SEQUENCIA").SetAsInteger(0);
    if (Vazio(ds.FieldByName("CRNOSSONUMERO")))
        ds.FieldByName("CRNOSSONUMERO").SetAsString(QString(20, QChar('0')));
    if (Vazio(ds.FieldByName("SITUACAO")))
        ds.FieldByName("SITUACAO").SetAsString("000");
}

void CommitRetemPrincipal(db::DataSet&)
{
    // Commits everything pending on the main transaction, not just this row, and keeps the
    // transaction open afterwards. Without an active transaction there is nothing to commit.
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
}

} // namespace

Regras RegrasSubGrupo()
{
    Regras r;
    r.novo = QuSubGrupoNewRecord;
    r.antesSalvar = QuSubGrupoBeforePost;
    r.antesExcluir = QuSubGrupoBeforeDelete;
    return r;
}

Regras RegrasProdCBQ()
{
    // Bar code rows have no check before a delete, so that rule is left empty.
    Regras r;
    r.novo = QuProdCBQNewRecord;
    r.antesSalvar = QuProdCBQBeforePost;
    return r;
}

// No after-post, delete or hook: the references stay on the main transaction until its next commit-retain.
void LigarSaidaDocsRef(TDmUG& m)
{
    // The fields have to exist by now, as two handlers are attached to DFRTIPO by name.
    db::Query& q = m.quSaidaDocsRef;
    q.OnNewRecord = quSaidaDocsRefNewRecord;
    q.BeforePost = quSaidaDocsRefBeforePost;
    q.FieldByName("DFRTIPO").OnGetText = quSaidaDocsRefDFRTIPOGetText;
    q.FieldByName("DFRTIPO").OnChange = quSaidaDocsRefDFRTIPOChange;
}

// A cancelled edit only drops the row's own changes: a rollback of the main transaction here would also
// throw away what other rules left on it (referenced documents, deletions) until their next commit.
void LigarReceberBX(TDmUG& m)
{
    db::Query& q = m.quReceberBX;
    q.BeforePost = quReceberBXBeforePost;
    // Saving and deleting both commit at once, so a write-off row does not wait for another rule's
    // commit.
    q.AfterPost = CommitRetemPrincipal;
    q.AfterDelete = CommitRetemPrincipal;
}

} // namespace dmug
