/*
 * Loads and saves the column layout of a grid as a JSON text file, and answers clicks on column
 * titles by sorting, by a dialog or not at all. The entry points for layouts differ in the variant
 * and key they hand to Executa, which goes on to Carregar or Salvar; both do their work inside the
 * retry loop of Tenta. The policy letter, asked for again at each use, decides who may save,
 * whether the file name carries a user and what a title click does. Two maps keyed by file path
 * remember the texts last read and last written, so that unchanged layouts are neither parsed nor
 * written again.
 */
#include "search/uGradeLayout.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/ui/Guard.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/os/Station.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Interaction.h"
#include "prompts/uAutorizacao.h"
#include <algorithm>
#include <functional>
#include <map>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QSaveFile>
#include <QThread>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <stdexcept>
#include <vector>
#include <QChar>
#include <QIODevice>
#include <QJsonParseError>
#include <QJsonValue>
#include <QObject>
#include <exception>

// Tenta sleeps this long on the calling thread, so a failing load of five attempts holds its
// caller for about 5 × 1000 ms before the warning appears.
int iPausaGradeLayout = 1000;

namespace {

// The row with the null letter must stay last, because PoliticaColuna falls back to the last
// element by position.
const TPoliticaColuna politicasColuna[] = {
    {'S', "Sim", false, true, TCliqueTitulo::Dialogo},
    {'N', "Não", false, false, TCliqueTitulo::Nada},
    {'P', "Por Usuário Com Caminho", true, false, TCliqueTitulo::Dialogo},
    {'R', "Restrito Por Usuário/Caminho", true, false, TCliqueTitulo::Nada},
    {'O', "Ordenação Apenas", false, true, TCliqueTitulo::Ordenar},
    {QChar(), "", false, true, TCliqueTitulo::Dialogo},
};

// The variants differ only in these points.
struct VarianteLayout {
    const char* nome;
    // Counts all the tries, the first included.
    int tentativas;
    bool ultimaAoChamador;     // the last failure goes to the caller, nothing reported
    bool tracaTentativas;
    // Logs the direction before the trace scope opens, so that line stands ahead of the scope's
    // own start line.
    bool tracaCarregar;
};
const VarianteLayout vlPlano{"SalvarConfiguracaoDBGrid", 5, false, true, false};
const VarianteLayout vlSM{"SalvarConfiguracaoDBGrid_SM", 2, true, false, false};
const VarianteLayout vlComNome{"SalvarConfiguracaoDBGridComNome", 5, false, true, true};
const VarianteLayout vlSMComNome{"SalvarConfiguracaoDBGrid_SM_ComNome", 5, false, true, false};

// Written into each file and demanded on reading: changing it makes LayoutDoTexto reject the
// layouts already stored.
constexpr const char* formatoLayout = "Mor3Ug70.grade";

// An invalid colour, meaning none was set, becomes an empty text and LeCor turns that back into an
// invalid colour. HexArgb keeps the alpha channel: opaque red is "#ffff0000".
QString Cor(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QString(); }
QColor LeCor(const QJsonValue& v)
{
    const QString s = v.toString();
    return s.isEmpty() ? QColor() : QColor(s);
}
// An inherited font is stored as an empty text, which is how LayoutDoTexto recognises it; the font
// itself is then not kept.
QString Fonte(const QFont& f, bool herdada) { return herdada ? QString() : f.toString(); }

QString SemCaminho(QString nome)
{
    // Separators go first, since dropping them can bring two dots together: "./." becomes ".." and
    // only then is removed. "a/../b" ends as "ab".
    nome.remove('/').remove('\\');
    while (nome.contains(".."))
        nome.remove("..");
    return nome;
}

// The attempts of a load or a save: each failure reported (or, on the last attempt, given to the caller
// when the variant asks), a pause between them, the warning after the last one.
bool Tenta(const VarianteLayout& v, const TraceScope& t, const QString& aviso, const std::function<void()>& acao)
{
    // The action is run from its beginning at each attempt, so it must bear repetition. Only
    // failures derived from std::exception are retried; anything else leaves the loop at once.
    for (int n = 1; n <= v.tentativas; ++n) {
        try {
            if (v.tracaTentativas)
                t("Tentativas:" + QString::number(n));
            acao();
            if (v.tracaTentativas)
                t("Sucesso.");
            return true;
        } catch (const std::exception& e) {
            // Rethrows the same exception before the pause and the warning. With two attempts the
            // caller therefore waits through one pause only, and the first failure passes
            // unreported.
            if (v.ultimaAoChamador && n == v.tentativas)
                throw;
            if (!v.ultimaAoChamador)
                TratarExcecaoBanco(v.nome, e);
            // The pause also follows the last attempt, ahead of the warning.
            QThread::msleep(iPausaGradeLayout);
            if (n == v.tentativas)
                MostraAviso(aviso + "\r" + TratarExcecao(e), false);
        }
    }
    return false;
}

// Declared here because Carregar and Salvar use them; the definitions follow in a later block of
// the same unnamed namespace.
QString TextoDoLayout(const std::vector<ui::GridColumnLayout>& layout);
std::vector<ui::GridColumnLayout> LayoutDoTexto(const QString& texto);

// Must cover every property TextoDoLayout writes: one left out here could change without Salvar
// noticing, and the file would keep the old value. A font counts only when it is not inherited, as
// an inherited one never reaches the file.
bool Iguais(const ui::GridColumnLayout& a, const ui::GridColumnLayout& b)
{
    return a.FieldName == b.FieldName && a.Title == b.Title && a.Width == b.Width && a.Visible == b.Visible &&
           a.ReadOnly == b.ReadOnly && a.Alignment == b.Alignment && a.Color == b.Color && a.FontColor == b.FontColor &&
           a.ParentFont == b.ParentFont && (a.ParentFont || a.Font == b.Font) && a.PickList == b.PickList &&
           a.PickListFirstChar == b.PickListFirstChar && a.EllipsisButton == b.EllipsisButton &&
           a.TitleAlignment == b.TitleAlignment && a.TitleColor == b.TitleColor && a.TitleFontColor == b.TitleFontColor &&
           a.TitleParentFont == b.TitleParentFont && (a.TitleParentFont || a.TitleFont == b.TitleFont);
}

bool Iguais(const std::vector<ui::GridColumnLayout>& a, const std::vector<ui::GridColumnLayout>& b)
{
    // The sizes are compared first because std::equal walks the second list by the length of the
    // first. Order counts: the same columns in another sequence make a different layout.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) { return Iguais(x, y); });
}

// The text of a layout file as this session last read it or wrote it, with its columns: a window that opens and
// closes again reads its file once and, while nobody changes the file or the columns, writes the same text over
// it no more.
struct LayoutGuardado {
    QString texto;
    std::vector<ui::GridColumnLayout> colunas;
};
// Keyed by the full file path and filled by loads only. A save does not touch it, so the next load
// finds a different text and parses the file again.
std::map<QString, LayoutGuardado>& LayoutsLidos()
{
    static std::map<QString, LayoutGuardado> m;
    return m;
}
// Filled by saves only, so the first save of a file in a session writes it even if the layout was
// just loaded unchanged.
std::map<QString, LayoutGuardado>& LayoutsGravados()
{
    static std::map<QString, LayoutGuardado> m;
    return m;
}

QString ConteudoArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    // A file that cannot be opened gives an empty text. That never equals a stored layout text, so
    // Salvar goes on to write the file.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Grids of several windows share a name, and so a file: a layout of which most columns name fields this grid's data
// (its dataset's fields, else its own columns) do not hold is another window's grid's, not this one's.
bool LayoutDeOutraGrade(ui::DBGrid& grade, const std::vector<ui::GridColumnLayout>& colunas)
{
    QStringList conhecidos;
    if (const db::DataSet* ds = grade.DataSet())
        for (int i = 0; i < ds->FieldCount(); ++i)
            conhecidos << ds->Fields(i).FieldName.toUpper();
    // Without dataset fields the grid's own columns are the measure. Names are compared in upper
    // case on both sides.
    if (conhecidos.isEmpty())
        for (int i = 0; i < grade.ColumnCount(); ++i)
            conhecidos << grade.Columns(i).FieldName.toUpper();
    // With nothing to compare, the layout is accepted.
    if (conhecidos.isEmpty() || colunas.empty())
        return false;
    int estranhas = 0;
    for (const ui::GridColumnLayout& c : colunas)
        estranhas += !conhecidos.contains(c.FieldName.toUpper());
    // Takes a strict majority: of 4 columns, 2 unknown ones give 4 > 4 and the layout is accepted,
    // 3 give 6 > 4 and it is refused.
    return estranhas * 2 > int(colunas.size());
}

bool Carregar(const VarianteLayout& v, ui::DBGrid& grade, const QString& chave, const TraceScope& t)
{
    const QString arquivo = ArquivoLayoutGrade(chave);
    // A grid without a stored layout is a normal case: it answers false with no trace, retry or
    // warning.
    if (!QFileInfo::exists(arquivo))
        return false;
    t("Vai Carregar :" + grade.objectName() + "(" + arquivo + ")");
    bool aplicado = false;
    return Tenta(v, t, "Falha ao Carregar Configurações.", [&] {
        QFile f(arquivo);
        // QFile reports a failure by its result, so it is turned into an exception for Tenta to
        // retry.
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(("Cannot open file \"" + arquivo + "\". " + f.errorString()).toStdString());
        const QString texto = QString::fromUtf8(f.readAll());
        auto lido = LayoutsLidos().find(arquivo);
        // The file is read on each load, but parsed only when its text differs from the remembered
        // one, which also catches changes made by others. LayoutDoTexto runs before the map is
        // altered, so a malformed text raises without replacing the earlier entry.
        if (lido == LayoutsLidos().end() || lido->second.texto != texto)
            lido = LayoutsLidos().insert_or_assign(arquivo, LayoutGuardado{texto, LayoutDoTexto(texto)}).first;
        if (LayoutDeOutraGrade(grade, lido->second.colunas)) {
            t("Layout de outra grade: " + arquivo);
            // Ends the attempt as a success, since trying again would find the same file; aplicado
            // stays false, so Carregar still answers that nothing was loaded.
            return;
        }
        grade.ReplaceColumns(lido->second.colunas);
        aplicado = true;
    }) && aplicado;
}

void Salvar(const VarianteLayout& v, ui::DBGrid& grade, const QString& chave, const TraceScope& t)
{
    // Users without the right to save are passed over silently. Under "N", "P" and "R" only master
    // users get past this point.
    if (bNaoGravarArquivo || !(UsuarioMestre() || PoliticaColunaAtual().todosSalvam))
        return;
    const QString arquivo = ArquivoLayoutGrade(chave);
    t("Vai Salvar :" + grade.objectName() + "(" + arquivo + ")");
    Tenta(v, t, "Falha ao Salvar Configurações.", [&] {
        std::vector<ui::GridColumnLayout> colunas = grade.SaveLayout();
        const auto gravado = LayoutsGravados().find(arquivo);
        // The columns are compared first, so the disk is read only when they are unchanged. The
        // file must still hold the written text too: one deleted or altered meanwhile is written
        // again.
        if (gravado != LayoutsGravados().end() && Iguais(gravado->second.colunas, colunas) &&
            ConteudoArquivo(arquivo) == gravado->second.texto)
            return;   // the file already holds this very text
        const QString texto = TextoDoLayout(colunas);
        // QSaveFile writes to a temporary file and replaces the target at commit, so a failed
        // attempt leaves the previous layout intact.
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(texto.toUtf8()) < 0 || !f.commit())
            throw std::runtime_error(("Cannot create file \"" + arquivo + "\". " + f.errorString()).toStdString());
        // Remembered only after the commit, so a failed save is not taken for a stored one. The
        // columns are moved last, once the text has been made from them.
        LayoutsGravados().insert_or_assign(arquivo, LayoutGuardado{texto, std::move(colunas)});
    });
}

bool Executa(const VarianteLayout& v, ui::DBGrid& grade, bool carregar, const QString& chave)
{
    const QString tag = QString("[") + v.nome + "]";
    if (v.tracaCarregar)
        Log(tag, QString("Carregar:") + (carregar ? "True" : "False"));
    TraceScope t(tag);                 // "***INICIO" now, "***FIM" at the end
    // Stays false for a save: the answer speaks of loading only.
    bool carregou = false;
    if (carregar)
        carregou = Carregar(v, grade, chave, t);
    else
        Salvar(v, grade, chave, t);
    return carregou;
}

// The column dialog of the title click (from the empty-dataset check on when `verificaCampos`).
void DialogoColuna(ui::DBGrid& grade, int coluna, const QString& nomeArquivo, bool verificaCampos)
{
    db::DataSet* ds = grade.DataSet();
    if (verificaCampos && (!ds || ds->FieldCount() == 0))
        MostraAviso("Para configurar as colunas é necessário realizar a pesquisa!", true);
    // The answer is compared by its caption, so the button texts and the comparisons below must
    // change together. "Cancelar" matches neither branch and does nothing.
    const QString r = MostraPergunta("Deseja inserir nova coluna, alterar propriedades ou voltar ao padrão?",
                                     {"Nova", "Propriedades", "Padrão", "Cancelar"});
    if (r == "Nova" || r == "Propriedades") {
        // The order is fixed by the called routine: whether a new column is wanted, the column
        // index, the grid.
        QVariantList args{r == "Nova", coluna, QVariant::fromValue<QObject*>(&grade)};
        siblings::Call("Mor3Out70", "SelecionarPropriedadesColuna", args);
    } else if (r == "Padrão") {
        // The path and the window are both settled before the closing; after it the grid is no
        // longer touched.
        const QString arquivo = os::FindFileNoCase(sCaminhoSistema, nomeArquivo + ".ini");
        QWidget* ativa = QApplication::activeWindow();
        if (!ativa)
            ativa = grade.window();
        // A modal window is ended as cancelled, any other one is simply closed.
        if (auto* f = dynamic_cast<ui::Form*>(ativa)) {
            if (f->IsModal())
                f->SetModalResult(ui::mrCancel);
            else
                f->Close();
        } else if (auto* d = qobject_cast<QDialog*>(ativa); d && d->isModal()) {
            d->reject();
        } else if (ativa) {
            ativa->close();
        }
        QFile::remove(arquivo);
        // Stops the caller's work as well. TitleClickGeral absorbs it, while
        // dbgdGeralTitleClickArquivo lets it through.
        throw db::EAbort();
    }
}

void TitleClickGeral(ui::DBGrid& grade, int coluna)
{
    try {
        // Under "O" a common user's click sorts; a master user goes on to the dialog below.
        if (PoliticaColunaAtual().cliqueComum == TCliqueTitulo::Ordenar && !UsuarioMestre()) {
            const ui::GridColumn& c = grade.Columns(coluna);
            // Copied before the dataset is closed, so nothing is read from the field afterwards.
            const QString origem = c.Field ? c.Field->Origin : QString();
            db::DataSet* ds = grade.DataSet();
            if (!ds)
                return;
            ds->Close();
            auto* q = dynamic_cast<db::Query*>(ds);
            if (!q)
                return;
            TdmGlobal::LimpaOrderBy(*q, false);
            try {
                // A column without an origin is sent through the same handler as a failed
                // ordering: one warning, then the ordering is cleared.
                if (origem.trimmed().isEmpty())
                    throw std::runtime_error("campo sem origem");
                TdmGlobal::AlocaOrderBy(origem, *q, true);
            } catch (const std::exception&) {
                MostraAviso("Não é possível ordenar por esse campo.", false);
                TdmGlobal::LimpaOrderBy(*q, true);
            }
            return;
        }
        // Letters "N" and "R" end here for common users.
        if (!UsuarioMestre() && PoliticaColunaAtual().cliqueComum == TCliqueTitulo::Nada)
            return;
        DialogoColuna(grade, coluna, grade.objectName(), true);
    } catch (...) {
        // a title click never shows an error of its own
    }
}

// The value is not read; initialising it registers the services while the program starts.
const bool servicosGradeRegistrados = [] {
    RegistrarServicosGradeLayout();
    return true;
}();

} // namespace

void RegistrarServicosGradeLayout()
{
    // The order is load, save, title click. Load and save share one routine and differ only in its
    // flag.
    RegistrarServicosGrade({[](ui::DBGrid& g, const QString& nome) { return SalvarConfiguracaoDBGrid_SM_ComNome(g, true, nome); },
                            [](ui::DBGrid& g, const QString& nome) { SalvarConfiguracaoDBGrid_SM_ComNome(g, false, nome); },
                            [](ui::DBGrid& g, int coluna) { dbgdGeralTitleClick_SM(g, coluna); }});
    siblings::DeclareKind("SelecionarPropriedadesColuna", siblings::EntryKind::Other);
}

const TPoliticaColuna& PoliticaColuna(const QString& letra)
{
    // The match is exact: "s" or "SIM" finds no row and gets the last one. PoliticaColunaAtual
    // trims and upper-cases the setting beforehand.
    for (const TPoliticaColuna& p : politicasColuna)
        if (!p.letra.isNull() && letra.size() == 1 && letra[0] == p.letra)
            return p;
    return politicasColuna[std::size(politicasColuna) - 1];
}

const TPoliticaColuna& PoliticaColunaAtual()
{
    QString letra;
    try {
        if (dmGlobal)
            letra = dmGlobal->ParamEmpresa("UGALTERACOLUNA").trimmed().toUpper();
    } catch (const std::exception&) {
    }
    // A missing data module, a failed reading and a blank setting all end as "N", where only
    // master users save. An unknown letter such as "X" takes the last row instead, where everyone
    // saves.
    return PoliticaColuna(letra.isEmpty() ? "N" : letra);
}

QString ParteUsuarioLayout()
{
    if (!PoliticaColunaAtual().parteUsuario)
        return {};
    const QString legenda = miDvControlUsuario()->text();
    // "Usuário = " is 10 characters long, so the name starts at index 10: "Usuário = CAIXA1" gives
    // "CAIXA1". A caption of 10 characters or fewer names nobody, and the logged-in user is taken.
    // "&" is dropped because menu captions use it to mark the shortcut letter.
    if (UsuarioMestre() && legenda.size() > 10)
        return SemCaminho(legenda.mid(10, 50).trimmed().remove('&'));
    return SemCaminho(IbUserName.toUpper());
}

QString ArquivoLayoutGrade(const QString& chave)
{
    // the folder is a prefix as it stands; the name is found in it whatever its case
    const QString completo = sCaminhoDbgd + chave + ParteUsuarioLayout() + ".ini";
    // Split at the last slash, since the search takes folder and name apart: "/dados/grades/" with
    // key "dbgdLista" and user "CAIXA1" looks for "dbgdListaCAIXA1.ini" in "/dados/grades".
    const int barra = int(completo.lastIndexOf('/'));
    if (barra < 0)
        return completo;
    return os::FindFileNoCase(completo.left(barra), completo.mid(barra + 1));
}

bool SalvarConfiguracaoDBGrid(ui::DBGrid& grade, bool carregar)
{
    // The key is the object name, so grids of the same name in different windows share a file;
    // LayoutDeOutraGrade guards the loading. The ComNome variants take the key from the caller.
    return Executa(vlPlano, grade, carregar, grade.objectName());
}

bool SalvarConfiguracaoDBGrid_SM(ui::DBGrid& grade, bool carregar)
{
    return Executa(vlSM, grade, carregar, grade.objectName());
}

bool SalvarConfiguracaoDBGridComNome(ui::DBGrid& grade, bool carregar, const QString& nome)
{
    return Executa(vlComNome, grade, carregar, nome);
}

bool SalvarConfiguracaoDBGrid_SM_ComNome(ui::DBGrid& grade, bool carregar, const QString& nome)
{
    return Executa(vlSMComNome, grade, carregar, nome);
}

namespace {

QString TextoDoLayout(const std::vector<ui::GridColumnLayout>& layout)
{
    // The array order is the column order. A new property has to be added here, in LayoutDoTexto
    // and in Iguais.
    QJsonArray colunas;
    for (const ui::GridColumnLayout& c : layout) {
        QJsonObject o;
        o["campo"] = c.FieldName;
        o["largura"] = c.Width;
        o["visivel"] = c.Visible;
        o["somenteLeitura"] = c.ReadOnly;
        o["alinhamento"] = int(c.Alignment);
        o["cor"] = Cor(c.Color);
        o["corFonte"] = Cor(c.FontColor);
        o["fonte"] = Fonte(c.Font, c.ParentFont);
        o["lista"] = QJsonArray::fromStringList(c.PickList);
        o["listaPrimeiraLetra"] = c.PickListFirstChar;
        o["botao"] = c.EllipsisButton ? "ellipsis" : "auto";
        QJsonObject titulo;
        titulo["texto"] = c.Title;
        titulo["alinhamento"] = int(c.TitleAlignment);
        titulo["cor"] = Cor(c.TitleColor);
        titulo["corFonte"] = Cor(c.TitleFontColor);
        titulo["fonte"] = Fonte(c.TitleFont, c.TitleParentFont);
        o["titulo"] = titulo;
        colunas.append(o);
    }
    QJsonObject raiz;
    raiz["formato"] = formatoLayout;
    // Written but not checked on reading; only "formato" and "colunas" decide whether a text is
    // accepted.
    raiz["versao"] = 1;
    raiz["colunas"] = colunas;
    return QString::fromUtf8(QJsonDocument(raiz).toJson(QJsonDocument::Indented));
}

} // namespace

QString TextoLayoutGrade(const ui::DBGrid& grade) { return TextoDoLayout(grade.SaveLayout()); }

namespace {

std::vector<ui::GridColumnLayout> LayoutDoTexto(const QString& texto)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    // An empty or truncated file fails here as well, as it is not valid JSON. The exception makes
    // Tenta count the attempt as failed.
    if (erro.error != QJsonParseError::NoError || !doc.isObject() || doc.object()["formato"].toString() != formatoLayout ||
        !doc.object()["colunas"].isArray())
        throw std::runtime_error("Invalid stream format");
    std::vector<ui::GridColumnLayout> layout;
    for (const QJsonValue& v : doc.object()["colunas"].toArray()) {
        const QJsonObject o = v.toObject();
        // Rejects only an entry that lacks the key; an empty field name is accepted, so columns
        // not tied to a field survive the round trip.
        if (o["campo"].toString().isEmpty() && !o.contains("campo"))
            throw std::runtime_error("Invalid stream format");
        ui::GridColumnLayout c;
        c.FieldName = o["campo"].toString();
        // From here on a missing key takes the default given in its reading, so a file with fewer
        // properties still loads.
        c.Width = o["largura"].toInt(-1);
        c.Visible = o["visivel"].toBool(true);
        c.ReadOnly = o["somenteLeitura"].toBool(false);
        c.Alignment = Qt::Alignment(o["alinhamento"].toInt(0));
        c.Color = LeCor(o["cor"]);
        c.FontColor = LeCor(o["corFonte"]);
        c.ParentFont = o["fonte"].toString().isEmpty();
        if (!c.ParentFont)
            c.Font.fromString(o["fonte"].toString());
        for (const QJsonValue& item : o["lista"].toArray())
            c.PickList << item.toString();
        c.PickListFirstChar = o["listaPrimeiraLetra"].toBool(true);
        c.EllipsisButton = o["botao"].toString() == "ellipsis";
        const QJsonObject titulo = o["titulo"].toObject();
        c.Title = titulo["texto"].toString();
        c.TitleAlignment = Qt::Alignment(titulo["alinhamento"].toInt(0));
        c.TitleColor = LeCor(titulo["cor"]);
        c.TitleFontColor = LeCor(titulo["corFonte"]);
        c.TitleParentFont = titulo["fonte"].toString().isEmpty();
        if (!c.TitleParentFont)
            c.TitleFont.fromString(titulo["fonte"].toString());
        layout.push_back(c);
    }
    return layout;
}

} // namespace

// The text is parsed before the grid is called, so a malformed one raises with the columns
// untouched. Unlike Carregar, this does not check whether the layout belongs to another grid.
void AplicaTextoLayoutGrade(ui::DBGrid& grade, const QString& texto) { grade.ReplaceColumns(LayoutDoTexto(texto)); }

void dbgdGeralTitleClick(ui::DBGrid& grade, int coluna) { TitleClickGeral(grade, coluna); }

void dbgdGeralTitleClick(ui::DBGrid& grade, const ui::GridColumn& coluna)
{
    // The column is found by address, not by content, so it must be the grid's own object; a copy
    // matches nothing and the click is ignored.
    for (int i = 0; i < grade.ColumnCount(); ++i)
        if (&grade.Columns(i) == &coluna) {
            TitleClickGeral(grade, i);
            return;
        }
}

void dbgdGeralTitleClick_SM(ui::DBGrid& grade, int coluna) { TitleClickGeral(grade, coluna); }

void dbgdGeralTitleClickArquivo(ui::DBGrid& grade, int coluna, const QString& nome)
{
    TraceScope t("[dbgdGeralTitleClickArquivo]");
    // Goes straight to the dialog: neither the column policy nor the dataset check applies here.
    DialogoColuna(grade, coluna, nome, false);
}

QMenu* puDraveControl()
{
    // Built at the first call and kept for the rest of the run. Being a widget, it needs the
    // QApplication to exist by then.
    static QMenu* menu = [] {
        auto* m = new QMenu;
        m->setObjectName("puDraveControl");
        auto* item = m->addAction("Usuário");
        item->setObjectName("miDvControlUsuario");
        item->setVisible(false);
        // Qt does not support exceptions leaving a slot, so the handler runs inside ui::Guard.
        QObject::connect(item, &QAction::triggered, [] { ui::Guard([] { miDvControlUsuarioClick(); }); });
        return m;
    }();
    return menu;
}

// Found by object name among the menu's children, so the name must match the one set above;
// ParteUsuarioLayout uses the result without a null check.
QAction* miDvControlUsuario() { return puDraveControl()->findChild<QAction*>("miDvControlUsuario"); }

void miDvControlUsuarioClick()
{
    const auto nome = ui::interaction().PromptText("Usuário", "Informe o nome do usuário de destino da configuração");
    // The prefix must keep its 10 characters, which ParteUsuarioLayout counts on. An empty answer
    // leaves a caption of exactly 10, which returns to the logged-in user's own layouts; a
    // cancelled prompt keeps the previous target.
    if (nome)
        miDvControlUsuario()->setText("Usuário = " + nome->toUpper());
}
