// Prompt routes (the plain forms through the interaction service until the module's own dialog exists).
#include "search/uAutorizacao.h"
#include "platform/ui/Interaction.h"

namespace {
// valor is both the number offered at first and the place of the result, and it keeps its old
// value when the prompt comes back empty. casas is the number of decimals, 0 for whole numbers.
bool Numero(const QString& caption, const QString& texto, double& valor, int casas)
{
    const auto v = ui::interaction().PromptNumber(caption, texto, valor, casas);
    if (v)
        valor = *v;
    return v.has_value();
}
bool Texto(const QString& caption, const QString& rotulo, QString& valor)
{
    const auto v = ui::interaction().PromptText(caption, rotulo, valor);
    if (v)
        valor = *v;
    return v.has_value();
}
} // namespace

bool SelecionaSenha(const QString& caption, const QString& texto, QString& senha)
{
    const auto v = ui::interaction().PromptPassword(caption, texto);
    if (v)
        senha = *v;
    return v.has_value();
}
bool SelecionaSenhaDestacado(const QString& caption, const QString& texto, QString& senha)
{
    return SelecionaSenha(caption, texto, senha);
}
bool SelecionaValorNumerico(const QString& c, const QString& t, double& v) { return Numero(c, t, v, 2); }
bool SelecionaValorNumericoDouble(const QString& c, const QString& t, double& v) { return Numero(c, t, v, 6); }
bool SelecionaValorNumericoQualquer(const QString& c, const QString& t, double& v) { return Numero(c, t, v, 6); }
bool SelecionaValorNumericoComTipo(const QString& c, const QString& t, double& v, int&) { return Numero(c, t, v, 2); }
bool SelecionaValorNumericoDestacado(const QString& c, const QString& t, double& v) { return Numero(c, t, v, 2); }
// Goes through a double because Numero works with one; every int fits in it exactly. On cancel the
// caller's int is not touched.
bool SelecionaValorInteiro(const QString& c, const QString& t, int& valor)
{
    double v = valor;
    if (!Numero(c, t, v, 0))
        return false;
    // The conversion drops any fraction, so 7.9 would become 7 and not 8.
    valor = int(v);
    return true;
}
bool SelecionaData(const QString& caption, const QString& texto, QDate& data)
{
    const auto v = ui::interaction().PromptDate(caption, texto, data);
    if (v)
        data = *v;
    return v.has_value();
}
// The time is asked for as text, offered in the form 08:30:00 and read back in the same form.
bool SelecionaHora(const QString& caption, const QString& texto, QTime& hora)
{
    QString t = hora.toString("HH:mm:ss");
    if (!Texto(caption, texto, t))
        return false;
    const QTime h = QTime::fromString(t, "HH:mm:ss");
    // Text that is not a full time, such as 08:30 without seconds or 25:00:00, ends like a cancel:
    // false, with hora unchanged.
    if (!h.isValid())
        return false;
    hora = h;
    return true;
}
bool SelecionaMascara(const QString& c, const QString& t, const QString&, QString& v) { return Texto(c, t, v); }
bool SelecionaPlaca(const QString& c, const QString& t, QString& v) { return Texto(c, t, v); }
bool Seleciona1Texto(const QString& c, const QString& r, QString& v) { return Texto(c, r, v); }
bool Seleciona2Texto(const QString& c, const QString& r1, const QString& r2, QString& v1, QString& v2)
{
    // Works on copies so that both values change or neither does. If the first prompt is cancelled
    // the second is not shown, and cancelling the second discards what was typed in the first.
    QString a = v1, b = v2;
    if (!Texto(c, r1, a) || !Texto(c, r2, b))
        return false;
    v1 = a;
    v2 = b;
    return true;
}
bool Seleciona3Texto(const QString& c, const QString& r1, const QString& r2, const QString& r3, QString& v1,
                     QString& v2, QString& v3)
{
    // The same rule over three prompts: the caller's values are written only after the last one is
    // confirmed.
    QString a = v1, b = v2, e = v3;
    if (!Texto(c, r1, a) || !Texto(c, r2, b) || !Texto(c, r3, e))
        return false;
    v1 = a;
    v2 = b;
    v3 = e;
    return true;
}
bool Seleciona2Inteiros(const QString& c, const QString& r1, const QString& r2, int& v1, int& v2)
{
    // Both prompts start from 0, whatever v1 and v2 hold. With 5 and 7 passed in, a cancel still
    // leaves 5 and 7.
    int a = 0, b = 0;
    if (!SelecionaValorInteiro(c, r1, a) || !SelecionaValorInteiro(c, r2, b))
        return false;
    v1 = a;
    v2 = b;
    return true;
}
// Asks for the name and then the password in two prompts, the name starting empty whatever usuario
// holds.
bool SelecionaLogin(const QString& caption, QString& usuario, QString& senha)
{
    QString u;
    if (!Texto(caption, QStringLiteral("Usuário"), u))
        return false;
    QString s;
    if (!SelecionaSenha(caption, QStringLiteral("Senha"), s))
        return false;
    // Only the name is folded, so "maria" comes back as "MARIA", while the password keeps its
    // case. Both are written after the second prompt is confirmed.
    usuario = u.toUpper();
    senha = s;
    return true;
}
bool SelecionaPeriodo(const QString& grupo, QDate& inicio, QDate& fim)
{
    const auto v = ui::interaction().PromptPeriod(grupo, inicio, fim);
    if (!v)
        return false;
    // The two dates are written together, as the prompt returned them; their order is not checked
    // here.
    inicio = v->first;
    fim = v->second;
    return true;
}

bool SelecionaMultiplaSelecao(const QString&, const QString&, const QStringList&, const QStringList&,
                              db::DataSet&, QStringList&)
{
    return false;
}
bool SelecionaUnicaSelecao(const QString&, const QString&, const QStringList&, const QStringList&,
                           const QStringList&, db::Query&, QStringList&, const QString&)
{
    return false;
}
bool SelecionaFitraLista(const QString&, const QString&, const QStringList&, QString&, ui::DBGrid*,
                         const QString&)
{
    return false;
}
QString SelecionaListaCheck(TpTipo, const QString&, const QString&, const QString&, const QStringList&,
                            const QString&, const QString&)
{
    return {};
}
