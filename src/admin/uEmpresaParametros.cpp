// The display and store rules of the company record's parameters, driven by the catalogue rows.
#include "admin/uEmpresaParametros.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/os/Protect.h"
#include "shared/uGlobal.h"
#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <cstddef>
#include <utility>
#include <vector>

namespace empresa {

namespace {

// What the edit box of a password field shows while a password is set: never the hash.
const QString mascaraSenha = QStringLiteral("**********");

// Built on the first call and kept. It holds pointers into the catalogue, whose rows must
// therefore stay where they are. CampoParametroPorNome searches in upper case, so a row named in
// lower case would not be found; of two rows with the same name the later one wins.
const QHash<QString, const CampoParametro*>& IndiceParametros()
{
    static const QHash<QString, const CampoParametro*> indice = [] {
        QHash<QString, const CampoParametro*> h;
        for (const CampoParametro& c : CatalogoParametros())
            h.insert(c.Nome(), &c);
        return h;
    }();
    return indice;
}

// The codes and texts of each row as QString, made once: the display rule runs on every read of a grid.
struct TextosQt {
    QStringList codigos, textos;
};

const TextosQt& TextosDe(const CampoParametro& c)
{
    // Holds one entry per catalogue row, in the same order, including rows without texts; skipping
    // one would shift all those after it.
    static const std::vector<TextosQt> tabelas = [] {
        std::vector<TextosQt> v;
        for (const CampoParametro& linha : CatalogoParametros()) {
            TextosQt t;
            for (const TextoOpcao& o : linha.textos) {
                t.codigos << QString::fromUtf8(o.codigo);
                t.textos << QString::fromUtf8(o.texto);
            }
            v.push_back(std::move(t));
        }
        return v;
    }();
    // The position comes from the row's address: the fourth row gives index 3. So c must be a row
    // of the catalogue itself, as a copy would give a meaningless index.
    return tabelas[std::size_t(&c - CatalogoParametros().data())];
}

// The code of an offered (or shown) text of the table; nullptr when none.
const TextoOpcao* CodigoDoTexto(const CampoParametro& c, const QString& texto)
{
    // Offered texts are tried in the whole table before shown ones, so if a text is offered for
    // one code and merely shown for another, the offered code wins. Among equal texts the first
    // row wins.
    for (const TextoOpcao& t : c.textos)
        if (QString::fromUtf8(t.oferecido && *t.oferecido ? t.oferecido : t.texto) == texto)
            return &t;
    for (const TextoOpcao& t : c.textos)
        if (QString::fromUtf8(t.texto) == texto)
            return &t;
    return nullptr;
}

// An empty code is stored as null, not as an empty string.
void GuardaCodigo(db::Field& f, const QString& codigo)
{
    if (codigo.isEmpty())
        f.Clear();
    else
        f.SetAsString(codigo);
}

} // namespace

// The length matters for text columns alone: tamanho 1 gives "VARCHAR(1)".
QString CampoParametro::TipoSQL() const
{
    switch (tipo) {
    case TipoParametro::Texto: return QStringLiteral("VARCHAR(%1)").arg(tamanho);
    case TipoParametro::Inteiro: return QStringLiteral("INTEGER");
    case TipoParametro::Pequeno: return QStringLiteral("SMALLINT");
    case TipoParametro::Real: return QStringLiteral("DOUBLE PRECISION");
    case TipoParametro::Data: return QStringLiteral("DATE");
    case TipoParametro::Blob: return QStringLiteral("BLOB SUB_TYPE 0");
    }
    return {};
}

const CampoParametro* CampoParametroPorNome(const QString& campo)
{
    // Spaces around the name and its case are ignored, so " pvnumero " finds PVNUMERO.
    return IndiceParametros().value(campo.trimmed().toUpper(), nullptr);
}

QString LegendaParametro(const QString& campo)
{
    const CampoParametro* c = CampoParametroPorNome(campo);
    return c && c->legenda ? c->Legenda() : QString();
}

QString RotuloParametro(const QString& campo)
{
    const CampoParametro* c = CampoParametroPorNome(campo);
    // An unknown name comes back exactly as it was passed.
    return c ? c->Rotulo() : campo;
}

QString NomeParametroNaPergunta(const QString& campo)
{
    const CampoParametro* c = CampoParametroPorNome(campo);
    if (!c)
        return campo;
    // Tests the label pointer directly, because Rotulo() falls back to the column name and would
    // hide the caption.
    return c->rotulo ? c->Rotulo() : c->legenda ? c->Legenda() : c->Nome();
}

bool CampoSenha(const QString& campo)
{
    const CampoParametro* c = CampoParametroPorNome(campo);
    return c && c->especie == EspecieParametro::Senha;
}

bool CampoSigiloso(const QString& campo)
{
    return CampoSenha(campo) || campo.trimmed().compare(QLatin1StringView("SMSPWD"), Qt::CaseInsensitive) == 0;
}

// The order of the tests is the rule: yes/no and password fields leave first, then fields without
// a table, and only then are null, the table, the empty text and the fallback considered.
QString TextoParametro(const CampoParametro& c, const QString& valor, bool nulo)
{
    if (c.especie == EspecieParametro::SimNao)
        // The shared texts trim the code; a parameter compares it exactly ("S " is no code).
        return valor == valor.trimmed() ? RetornaSituacaoEquivalente(valor, QStringLiteral("SIMNAO")) : QString();
    // The same mask is shown for any stored password, so its length gives nothing away.
    if (c.especie == EspecieParametro::Senha)
        return valor.isEmpty() ? QString() : mascaraSenha;
    if (c.textos.empty())
        return valor;
    QString v = valor;
    // With Zero, a null is looked up as "0" and shows that code's text; with Texto, the value goes
    // on as received.
    if (nulo) {
        if (c.nulo == LeituraNulo::Vazio)
            return {};
        if (c.nulo == LeituraNulo::Zero)
            v = QStringLiteral("0");
    }
    const TextosQt& t = TextosDe(c);
    const qsizetype i = t.codigos.indexOf(v);
    if (i >= 0)
        return t.textos.at(i);
    // Reached only after the table was searched, so a row with an empty code takes precedence over
    // textoVazio.
    if (v.isEmpty() && c.textoVazio)
        return QString::fromUtf8(c.textoVazio);
    switch (c.outro) {
    case OutroValor::Texto: return QString::fromUtf8(c.textoOutro);
    // Returns the value as received, not the "0" that may have replaced a null.
    case OutroValor::ComoGuardado: return valor;
    case OutroValor::Vazio: break;
    }
    return {};
}

// Cannot tell a null from an empty value, so the null rule of the row is not applied here.
QString TextoParametro(const QString& campo, const QString& valor)
{
    const CampoParametro* c = CampoParametroPorNome(campo);
    return c ? TextoParametro(*c, valor, false) : valor;
}

QStringList TextosOferecidos(const CampoParametro& c)
{
    if (c.especie == EspecieParametro::SimNao)
        return {QStringLiteral("Sim"), QStringLiteral("Não")};
    QStringList textos;
    for (const TextoOpcao& t : c.textos) {
        // An empty offered text hides the choice, though its code still has a text when it is
        // already stored.
        if (t.oferecido && !*t.oferecido)
            continue;
        textos << QString::fromUtf8(t.oferecido ? t.oferecido : t.texto);
    }
    return textos;
}

QStringList TextosOferecidos(const QString& campo)
{
    const CampoParametro* c = CampoParametroPorNome(campo);
    return c ? TextosOferecidos(*c) : QStringList();
}

QStringList CodigosOferecidos(const QString& campo)
{
    const CampoParametro* c = CampoParametroPorNome(campo);
    if (!c)
        return {};
    if (c->especie == EspecieParametro::SimNao)
        return {QStringLiteral("S"), QStringLiteral("N")};
    QStringList codigos;
    // Must use the same filter as TextosOferecidos: callers can pair the lists by position, as
    // with "Sim" and "S".
    for (const TextoOpcao& t : c->textos)
        if (!t.oferecido || *t.oferecido)
            codigos << QString::fromUtf8(t.codigo);
    return codigos;
}

QString TextoCampo(const CampoParametro& c, const db::Field& f)
{
    return TextoParametro(c, f.AsString(), f.IsNull());
}

void GuardaTexto(const CampoParametro& c, db::Field& f, const QString& texto)
{
    switch (c.guarda) {
    case RegraGuarda::Senha:
        // If the field is null no mask was shown, so the same asterisks are then taken as a typed
        // password.
        if (texto == mascaraSenha && !f.IsNull())
            return;   // the row of "*" left as shown: the password stays
        // The limit applies to the typed text, before hashing.
        if (texto.size() > c.tamanho)
            throw db::EDatabaseError(QStringLiteral("A senha deve ter no máximo %1 caracteres.").arg(c.tamanho));
        if (texto.isEmpty())
            f.Clear();
        else
            f.SetAsString(os::HashPassword(texto));
        return;
    case RegraGuarda::Frete:
    case RegraGuarda::ModoProcura:
    case RegraGuarda::Recupera:
    case RegraGuarda::ValorUnitario: {
        // These four rules share the lookup and differ in what an unknown text does: Frete clears
        // the field, ModoProcura stores "C", and Recupera stores the text itself, cut to the
        // column's size.
        const TextoOpcao* t = CodigoDoTexto(c, texto);
        if (t) {
            GuardaCodigo(f, QString::fromUtf8(t->codigo));
        } else if (c.guarda == RegraGuarda::Frete) {
            f.Clear();
        } else if (c.guarda == RegraGuarda::ModoProcura) {
            f.SetAsString(QStringLiteral("C"));
        } else if (c.guarda == RegraGuarda::Recupera) {
            GuardaCodigo(f, texto.left(c.tamanho));
        }
        return;   // an unknown text of VALORUNITARIONF keeps the value
    }
    case RegraGuarda::PrimeiroCaracter:
        // Keeps the first character as the code, so "N - Normal" stores "N"; an empty text clears
        // the field.
        GuardaCodigo(f, texto.left(1));
        return;
    case RegraGuarda::NumeroAntesHifen:
        f.SetAsInteger(NumeroAntesDoHifen(texto));
        return;
    case RegraGuarda::Padrao:
        break;
    }
    // Text is cut to the column: with tamanho 5, "ABCDEFG" is stored as "ABCDE". A size of 0 means
    // no cut.
    if (c.tipo == TipoParametro::Texto)
        GuardaCodigo(f, c.tamanho > 0 ? texto.left(c.tamanho) : texto);
    else
        f.SetAsString(texto);   // the field converts to its type and refuses what is not one
}

void LigarTextosParametros(db::DataSet& ds)
{
    for (const CampoParametro& c : CatalogoParametros()) {
        db::Field* f = ds.FindField(c.Nome());
        if (!f)
            continue;
        if (c.rotulo)
            f->DisplayLabel = c.Rotulo();
        if (c.formato) {
            f->DisplayFormat = QString::fromUtf8(c.formato);
            if (f->IsNumeric())
                f->EditFormat = f->DisplayFormat;
        }
        if (c.mascara)
            f->EditMask = QString::fromUtf8(c.mascara);
        // Plain values need no translation and keep the field's own handling; a free-entry field
        // with a special store rule still gets both handlers.
        if (c.especie == EspecieParametro::Valor && c.guarda == RegraGuarda::Padrao)
            continue;
        // The handlers keep this pointer for as long as the field lives, so it points at the
        // catalogue row and not at a local copy.
        const CampoParametro* linha = &c;
        const QString nome = QStringLiteral("TdmGlobal.quEmpresa") + c.Nome();
        // The unnamed flag is ignored, so display and editing get the same text. This is why
        // GuardaTexto has to recognise the password mask when it comes back.
        f->OnGetText = [linha, tag = nome + "GetText"](db::Field& campo, QString& texto, bool) {
            TraceScope t(tag);
            texto = TextoCampo(*linha, campo);
        };
        f->OnSetText = [linha, tag = nome + "SetText"](db::Field& campo, const QString& texto) {
            TraceScope t(tag);
            GuardaTexto(*linha, campo, texto);
        };
    }
}

} // namespace empresa
