// Numbers several stations draw: a generator kept ahead of the table, and the insert that draws again.
#include "core/uNumeracao.h"
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QVariant>
#include <QVector>
#include <algorithm>

namespace {

constexpr qint64 iscChaveUnicaViolada = 335544665;   // violation of PRIMARY or UNIQUE KEY constraint
constexpr qint64 iscIndiceUnicoViolado = 335544349;  // attempt to store duplicate value in a unique index

qint64 Primeiro(db::Query& q, const QVariantList& valores)
{
    db::Params& p = q.GetParams();
    for (int i = 0; i < p.Count(); ++i)
        p[i].SetValue(i < valores.size() ? valores[i] : QVariant());
    // read straight from the prepared statement: it runs for every number drawn, and no dataset is wanted
    QVector<QVariant> linha;
    if (!q.ReadFirstRow(linha) || linha.isEmpty() || !linha.first().isValid() || linha.first().isNull())
        return 0;
    // a double precision maximum as well as an integer one
    return qint64(linha.first().toDouble());
}

} // namespace

QString SqlGerador(const QString& gerador, qint64 passo)
{
    return "select gen_id(" + gerador + ", " + QString::number(passo) + ") from RDB$DATABASE";
}

SequenciaNumeros SequenciaRegistrada(const QString& origem, SequenciaNumeros s)
{
    RegistrarInstrucoes(origem, [s] { return QStringList{SqlGerador(s.gerador), s.maior}; });
    return s;
}

qint64 ProximoNumero(TdmGlobal& dm, const SequenciaNumeros& s)
{
    TraceScope t("[ProximoNumero]");
    if (!dm.IBTransaction1.InTransaction())
        dm.IBTransaction1.StartTransaction();
    // each gen_id answers a value no other call answers, whatever its step: a step up past the table's highest
    // number stays unique among the stations
    // (the draw of one and the highest-number read are kept prepared: they run for every number; a catch-up
    // step is rare and its text varies)
    auto avanca = [&](qint64 passo) {
        if (passo == 1)
            return Primeiro(dm::ComandoDoModulo(dm, SqlGerador(s.gerador, 1), dm.IBTransaction1), {});
        db::Query q(&dm.Database1, &dm.IBTransaction1, "quNumeracao");
        q.SetSQLText(SqlGerador(s.gerador, passo));
        return Primeiro(q, {});
    };
    qint64 n = avanca(1);
    const qint64 seguinte = Primeiro(dm::ComandoDoModulo(dm, s.maior, dm.IBTransaction1), s.parametros) + 1;
    if (n < seguinte || (s.limite > 0 && n >= s.limite && seguinte < s.limite))
        n = avanca(seguinte - n);
    t(s.gerador + ": " + QString::number(n));
    return n;
}

QString NumeroSeguinte(const QString& numero)
{
    qsizetype fim = numero.size();
    while (fim > 0 && !numero[fim - 1].isDigit())
        --fim;
    qsizetype inicio = fim;
    while (inicio > 0 && numero[inicio - 1].isDigit())
        --inicio;
    if (inicio == fim)
        return {};
    // digit by digit, so that a run longer than an integer holds (the 20-digit schemes) counts on as well
    QString seguinte = numero;
    for (qsizetype i = fim - 1; i >= inicio; --i) {
        if (seguinte[i] != '9') {
            seguinte[i] = QChar(seguinte[i].unicode() + 1);
            return seguinte;
        }
        seguinte[i] = '0';
    }
    return {};   // every digit was a 9: the next number would need one more
}

bool ChaveJaUsada(const std::exception& e)
{
    const auto* ib = dynamic_cast<const db::EIBError*>(&e);
    return ib && (ib->HasCode(iscChaveUnicaViolada) || ib->HasCode(iscIndiceUnicoViolado) || ib->SQLCode() == -803);
}

qint64 InsereNumerado(const std::function<qint64()>& proximo, const std::function<void(qint64)>& inserir, int tentativas)
{
    for (int feitas = 1;; ++feitas) {
        const qint64 n = proximo();
        try {
            inserir(n);
            return n;
        } catch (const std::exception& e) {
            if (!ChaveJaUsada(e) || feitas >= tentativas)
                throw;
            Log("[InsereNumerado]", QString::number(n) + " já usado: novo número");
        }
    }
}

qint64 InsereNumerado(TdmGlobal& dm, const SequenciaNumeros& s, const std::function<void(qint64)>& inserir,
                      int tentativas)
{
    return InsereNumerado([&] { return ProximoNumero(dm, s); }, inserir, tentativas);
}

qint64 InsereAposMaior(TdmGlobal& dm, const QString& maximo, const QVariantList& valores,
                       const std::function<void(qint64)>& inserir, int tentativas)
{
    qint64 ultimo = 0;
    return InsereNumerado(
        [&]() -> qint64 {
            if (!dm.IBTransaction1.InTransaction())
                dm.IBTransaction1.StartTransaction();
            db::Query q(&dm.Database1, &dm.IBTransaction1, "quMaiorNumero");
            q.SetSQLText(maximo);
            ultimo = std::max(ultimo + 1, Primeiro(q, valores) + 1);
            return ultimo;
        },
        inserir, tentativas);
}
