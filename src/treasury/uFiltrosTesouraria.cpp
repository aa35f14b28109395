// The typed code lists and the bound values of the finance searches.
#include "treasury/uFiltrosTesouraria.h"
#include "platform/ui/Guard.h"
#include <QEvent>
#include <QObject>
#include <utility>

namespace tesouraria {

namespace {

class DuploCliqueTesouraria final : public QObject {
public:
    DuploCliqueTesouraria(QObject* dono, std::function<void()> acao) : QObject(dono), acao_(std::move(acao)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            ui::Guard(acao_);
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> acao_;
};

} // namespace

void AoDuploClicar(QWidget* controle, std::function<void()> acao)
{
    controle->installEventFilter(new DuploCliqueTesouraria(controle, std::move(acao)));
}

QStringList ListaDeCodigos(const QString& texto)
{
    QStringList codigos;
    for (QString c : texto.split(',')) {
        c = c.trimmed();
        if (c.startsWith('\''))
            c.remove(0, 1);
        if (c.endsWith('\''))
            c.chop(1);
        c = c.trimmed();
        if (!c.isEmpty())
            codigos << c;
    }
    return codigos;
}

QString ValoresSQL::Valor(const QVariant& v)
{
    const QString nome = "P" + QString::number(valores_.size());
    valores_.append({nome, v});
    return ":" + nome;
}

QString ValoresSQL::Lista(const QString& coluna, const QStringList& codigos, bool inteiro, bool exceto, int tamanho)
{
    if (codigos.isEmpty())
        return {};
    QStringList parametros;
    for (const QString& c : codigos) {
        if (!inteiro) {
            if (tamanho <= 0 || c.size() <= tamanho)
                parametros << Valor(c);
            continue;
        }
        bool ok = false;
        const int n = c.toInt(&ok);
        if (ok)
            parametros << Valor(n);
    }
    if (parametros.isEmpty())
        return exceto ? QString() : QStringLiteral(" and 1 = 0");
    return " and " + coluna + (exceto ? " not in (" : " in (") + parametros.join(", ") + ")";
}

void ValoresSQL::Aplica(db::Query& q) const
{
    for (const auto& [nome, valor] : valores_)
        q.ParamByName(nome).SetValue(valor);
}

} // namespace tesouraria
