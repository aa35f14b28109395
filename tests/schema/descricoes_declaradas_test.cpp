// The descriptions the yearly steps give the columns they add (tests/schema/descricoes_declaradas.txt), held
// against a new database of each dialect: stored without accents, as the column operation stores them.
#include "BancoEsquema.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <string>

namespace teste {

class DescricoesDeclaradas : public BancoEsquema {};

TEST_P(DescricoesDeclaradas, CadaColunaComADescricaoDeUmPasso)
{
    QFile f(qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/schema/descricoes_declaradas.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QStringList> declaradas;     // "TABLE.COLUMN" -> the descriptions of the steps that ask for it
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString l = in.readLine();
        if (l.isEmpty() || l.startsWith('#'))
            continue;
        const QStringList c = l.split('|');
        declaradas[c[0] + "." + c[1]] << RemoveAcento(c.mid(2).join('|'));
    }
    ASSERT_GT(declaradas.size(), 400);
    QMap<QString, QString> guardadas;
    for (const QStringList& c : Celulas("select trim(rdb$relation_name) || '.' || trim(rdb$field_name), "
                                        "coalesce(cast(rdb$description as varchar(2000)), '') from rdb$relation_fields "
                                        "where coalesce(rdb$system_flag, 0) = 0", "-"))
        guardadas.insert(c[0], c[1]);
    QStringList errados;
    for (auto it = declaradas.cbegin(); it != declaradas.cend(); ++it) {
        if (!guardadas.contains(it.key()))
            errados << it.key() + ": no such column";
        // a step that asks for it without a description leaves whatever it had
        else if (!it.value().contains(guardadas.value(it.key())) && !it.value().contains(QString()))
            errados << it.key() + ": \"" + guardadas.value(it.key()) + "\"";
    }
    EXPECT_EQ(errados, QStringList()) << errados.size() << " of " << declaradas.size();
}

INSTANTIATE_TEST_SUITE_P(Dialetos, DescricoesDeclaradas, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
