// The keys two subsystems keep in two shapes meet in one form: a text operation code by its integer value, an
// integer document number as its six-digit text. The forms run on a real database, and no source compares the
// two shapes another way.
#include "core/uChaves.h"
#include "support/TestDatabase.h"
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "support/TextoNoTeste.h"

namespace {

struct CasoOperacao {
    const char* nome;
    const char* texto;   // nullptr: null
    QVariant valor;      // null: no code
};

class Operacao : public ::testing::TestWithParam<CasoOperacao> {};

TEST_P(Operacao, TextoLidoPeloValor)
{
    const CasoOperacao& c = GetParam();
    EXPECT_EQ(chaves::ValorOperacao(c.texto ? QString::fromUtf8(c.texto) : QString()), c.valor);
    static test::TestDatabase banco;
    const QString literal = c.texto ? "cast('" + QString::fromUtf8(c.texto) + "' as varchar(12))" : QString("cast(null as varchar(5))");
    EXPECT_EQ(banco.Scalar("select " + chaves::SQLOperacao(literal) + " from rdb$database"), c.valor) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, Operacao, ::testing::Values(
    CasoOperacao{"sem_zeros", "5", 5},
    CasoOperacao{"com_zeros", "00005", 5},
    CasoOperacao{"com_brancos", " 5 ", 5},
    CasoOperacao{"vazio", "", QVariant()},
    CasoOperacao{"nulo", nullptr, QVariant()},
    CasoOperacao{"letras", "5X", QVariant()},
    CasoOperacao{"sinal", "-5", QVariant()},
    CasoOperacao{"grande_demais", "12345678901", QVariant()}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoDocumento {
    const char* nome;
    qint64 numero;
    const char* texto;
};

class Documento : public ::testing::TestWithParam<CasoDocumento> {};

TEST_P(Documento, NumeroComoSeisDigitos)
{
    const CasoDocumento& c = GetParam();
    EXPECT_EQ(chaves::TextoDocumento(c.numero), c.texto);
    EXPECT_EQ(chaves::TextoDocumento(QString::number(c.numero)), c.texto);
    static test::TestDatabase banco;
    EXPECT_EQ(banco.Scalar("select " + chaves::SQLTextoDocumento(QString("cast(%1 as integer)").arg(c.numero)) +
                           " from rdb$database")
                  .toString(),
              c.texto);
}

INSTANTIATE_TEST_SUITE_P(Casos, Documento, ::testing::Values(
    CasoDocumento{"um", 1, "000001"},
    CasoDocumento{"seis", 123456, "123456"},
    CasoDocumento{"sete_nao_corta", 1234567, "1234567"},
    CasoDocumento{"zero", 0, "000000"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Chaves, TextoQueNaoENumeroENuloQueEVazio)
{
    EXPECT_EQ(chaves::TextoDocumento(QString(" S00043 ")), "S00043");
    EXPECT_TRUE(chaves::NuloSeVazio("  ").isNull());
    EXPECT_EQ(chaves::NuloSeVazio("5").toString(), "5");
}

// What a comparison of the two shapes written by hand looks like: an integer operation column against a text one
// (or cast to text), a document number padded or cast by hand, an integer number against its text column.
TEST(Chaves, NenhumaFonteComparaAsDuasFormasAMao)
{
    const QString texto = "(MEITCFOP|VEITCFOP|OCITCFOP|DEITCFOP|FICOD_OP|MEITREFERENCIAOFCODIGO|VEITREFERENCIAOFCODIGO|"
                          "OFCODIGO|OPERACAO|MEOPERACAO)";
    const QString alias = "[A-Za-z_]\\w*\\.";
    const QList<QRegularExpression> proibidas{
        QRegularExpression(alias + "COD_OP\\s*=\\s*" + alias + texto + "\\b", QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(alias + texto + "\\s*=\\s*" + alias + "(COD_OP|OPERACAO_DOC)\\b",
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression("(=\\s*cast\\s*\\(\\s*(" + alias + ")?(COD_OP|OPERACAO_DOC|DOCUMENTO)\\s+as\\s+varchar)|"
                           "(cast\\s*\\(\\s*(" + alias + ")?(COD_OP|OPERACAO_DOC|DOCUMENTO)\\s+as\\s+varchar\\s*\\(\\d+\\)\\s*\\)\\s*=)",
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression("lpad\\s*\\(\\s*(cast\\s*\\()?\\s*(" + alias + ")?DOCUMENTO\\b", QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(alias + "(NUMERO_DOCUMENTO|MEDOCUMENTO|MEITREFERENCIADOCUMENTO)\\s*=\\s*" + alias +
                               "DOCUMENTO\\b",
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(alias + "DOCUMENTO\\s*=\\s*" + alias + "(NUMERO_DOCUMENTO|MEDOCUMENTO)\\b",
                           QRegularExpression::CaseInsensitiveOption),
    };
    // the receivable's operation is an INTEGER (ACRC5001.OFCODIGO), as the operations' own code
    const QRegularExpression inteiroDoReceber("\\w+\\.COD_OP\\s*=\\s*Rec\\.OFCODIGO", QRegularExpression::CaseInsensitiveOption);
    QStringList achados;
    QDirIterator it(QStringLiteral(MOR3_FONTES), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (caminho.endsWith("core/uChaves.cpp"))
            continue;
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n');
        for (int i = 0; i < linhas.size(); ++i)
            for (const QRegularExpression& r : proibidas)
                // SQL lives in literals: a line without a quote is C++ (a member copied, never compared)
                if (linhas[i].contains('"') && r.match(linhas[i]).hasMatch() &&
                    !inteiroDoReceber.match(linhas[i]).hasMatch()) {
                    achados << QString("%1:%2: %3").arg(caminho.mid(QString(MOR3_FONTES).size() + 1)).arg(i + 1)
                                   .arg(linhas[i].trimmed().left(160));
                    break;
                }
    }
    EXPECT_TRUE(achados.isEmpty()) << achados.join("\n").toStdString();
}

} // namespace
