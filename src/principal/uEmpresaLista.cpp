// The company editor's layout table, made from the parameter catalogue: per tab a label and a control for
// each field of the tab's lists, in their order, 24 pixels apart from the top.
#include "principal/uEmpresa.h"
#include "admin/uEmpresaParametros.h"
#include "core/uSessao.h"
#include "platform/os/Settings.h"
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QUrl>
#include <QUrlQuery>
#include <QLatin1StringView>
#include <utility>

namespace {

constexpr int esquerdaRotulo = 8;
constexpr int primeiraLinha = 4;
constexpr int alturaLinha = 24;
constexpr int larguraLetra = 6;    // a caption of n characters takes about n * 6 pixels
constexpr int primeiroRotulo = 307;

// The names of a few controls that other code knows by name.
const QHash<QString, QString> nomesProprios = {{"FONE", "dbedFone"}, {"ESTADO", "dbedUF"}};

struct Montagem {
    QList<TParamList> linhas;
    int rotulo = primeiroRotulo;

    void Rotulo(const QString& texto, int topo, const QString& container)
    {
        linhas.append({QStringLiteral("Label%1").arg(rotulo++), texto, {}, esquerdaRotulo, topo,
                       int(texto.size()) * larguraLetra, container, "TLabel"});
    }
    void Controle(const empresa::CampoParametro& c, bool lista, int topo, const QString& container, bool cadastro)
    {
        TParamList l;
        l.Field = c.Nome();
        l.Name = nomesProprios.value(l.Field, (lista ? "dbcb" : "dbed") + l.Field);
        l.Left = cadastro ? 176 : 353;
        l.Top = topo;
        l.Container = container;
        if (lista) {
            l.Class = "TDBComboBox";
            for (const QString& t : empresa::TextosOferecidos(c))
                l.Items += t + ";";
            l.Width = cadastro ? 50 : 300;
        } else {
            l.Class = "TDBEdit";
            if (c.especie == empresa::EspecieParametro::Senha)
                l.Items = "*";
            l.Width = cadastro ? (c.tamanho <= 15 ? 103 : 300) : 150;
        }
        linhas.append(l);
    }
};

QList<TParamList> MontaLista()
{
    Montagem m;
    for (const empresa::AbaParametros& aba : empresa::AbasParametros()) {
        const QString container = QString::fromLatin1(aba.container);
        const bool cadastro = container == "tsCadastro";
        QList<std::pair<const empresa::CampoParametro*, bool>> campos;
        for (const char* nome : aba.listas)
            campos.append({empresa::CampoParametroPorNome(nome), true});
        for (const char* nome : aba.edicoes)
            campos.append({empresa::CampoParametroPorNome(nome), false});
        int topo = primeiraLinha;
        if (cadastro && campos.size() > 1) {
            // the phone's row first, then the state's list beside its own label
            const auto uf = campos.takeFirst();
            const auto fone = campos.takeFirst();
            m.Rotulo(fone.first->Legenda(), topo, container);
            m.Controle(*fone.first, false, topo, container, true);
            topo += alturaLinha;
            m.Controle(*uf.first, true, topo, container, true);
            m.Rotulo(uf.first->Legenda(), topo, container);
            topo += alturaLinha;
        }
        for (const auto& [c, lista] : campos) {
            m.Rotulo(c->Legenda(), topo, container);
            m.Controle(*c, lista, topo, container, cadastro);
            topo += alturaLinha;
        }
        for (const char* texto : aba.rotulos) {
            m.Rotulo(QString::fromUtf8(texto), topo, container);
            topo += alturaLinha;
        }
    }
    return m.linhas;
}

} // namespace

const QList<TParamList>& sParamList()
{
    static const QList<TParamList> lista = MontaLista();
    return lista;
}

QString AbaDoContainer(const QString& container)
{
    for (const empresa::AbaParametros& aba : empresa::AbasParametros())
        if (container == QLatin1StringView(aba.container))
            return QString::fromUtf8(aba.aba);
    return {};
}

QColor CorBGR(int valor) { return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF); }

QString EnderecoManualParametro(const QString& campo)
{
    QUrl endereco(os::ReadSettingString(QStringLiteral("Suporte/ManualParametros")));
    QUrlQuery consulta(endereco);
    consulta.removeAllQueryItems("nome_fisico");
    consulta.addQueryItem("nome_fisico", QString::fromUtf8(QUrl::toPercentEncoding(campo)));
    endereco.setQuery(consulta);
    return endereco.toString(QUrl::FullyEncoded);
}
