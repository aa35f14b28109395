// The money road reads as named steps: no function of its stock updates, of its exit and return invoice runs,
// of an invoice line or of an item's ICMS grows past 150 lines again, and the routines a reader looks for there
// are still found by their names.
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

constexpr int kMaximoLinhas = 150;

struct Funcao {
    QString nome;   // as written before its parameters: "TRegrasNotaFiscal::EmissaoNotaFiscalSaida"
    int linha = 0;  // where its header starts
    int linhas = 0; // header to closing brace
};

// The functions of a source as the house writes them: a header that starts at the first column, its body
// opened by a "{" and closed by a "}" alone at the first column (a lambda or a block inside is indented).
std::vector<Funcao> Funcoes(const QString& texto)
{
    static const QRegularExpression nome(R"re(([A-Za-z_][A-Za-z_0-9]*(?:::~?[A-Za-z_][A-Za-z_0-9]*)*)\s*\()re");
    const QStringList l = texto.split('\n');
    std::vector<Funcao> r;
    for (int i = 0; i < l.size(); ++i) {
        if (l[i] != "{")
            continue;
        int inicio = i - 1;
        while (inicio > 0 && (l[inicio].startsWith(' ') || l[inicio].startsWith('\t')))
            --inicio;
        int fim = i + 1;
        while (fim < l.size() && !l[fim].startsWith('}'))
            ++fim;
        const QString cabecalho = l.mid(inicio, i - inicio).join(' ');
        const QRegularExpressionMatch m = nome.match(cabecalho);
        if (m.hasMatch())
            r.push_back({m.captured(1), inicio + 1, fim - inicio + 1});
        i = fim;
    }
    return r;
}

struct ArquivoMedido {
    const char* arquivo;
    std::vector<const char*> procurados;   // functions the file must still hold
};

const ArquivoMedido estrada[] = {
    {"invoicing/uNotaFiscalSaida.cpp",
     {"TRegrasNotaFiscal::EmissaoNotaFiscalSaida", "GeracaoSaida::Prepara", "GeracaoSaida::InsereItens",
      "GeracaoSaida::AbreNota", "GeracaoSaida::FechaNota", "GeracaoSaida::GravaItem"}},
    {"invoicing/uNotaFiscalDevolucao.cpp",
     {"TRegrasNotaFiscal::EmissaoNotaFiscalEntrada", "GeracaoEntrada::AbreNota", "GeracaoEntrada::FechaNota"}},
    {"invoicing/uNotaFiscalItem.cpp",
     {"TRegrasNotaFiscal::InseriItemNotaFiscal", "TRegrasNotaFiscal::AtualizaTotalDocumento",
      "TRegrasNotaFiscal::AposGeracao"}},
    {"sales/uVendasEstoque.cpp", {"Estoque"}},
    {"quotations/uOrcamentoEstoque.cpp", {"orcamento::Estoque"}},
    {"sales/uEstoqueSaida.cpp", {"Atualiza", "GravaItens", "GravaTitulos"}},
    {"fiscal/uImpostos.cpp", {"CalculaBaseValorICMS", "CalculoICMS::BasePropria", "CalculoICMS::BaseDIFAL"}},
};

TEST(Funcoes, NenhumaFuncaoDaEstradaDoDinheiroPassaDe150Linhas)
{
    for (const ArquivoMedido& a : estrada) {
        QFile f(QStringLiteral(MOR3_FONTES) + "/" + a.arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.arquivo;
        const std::vector<Funcao> funcoes = Funcoes(QString::fromUtf8(f.readAll()));
        for (const Funcao& fn : funcoes)
            EXPECT_LT(fn.linhas, kMaximoLinhas)
                << a.arquivo << ":" << fn.linha << ": " << fn.nome.toStdString() << " has " << fn.linhas << " lines";
        for (const char* procurado : a.procurados)
            EXPECT_TRUE(std::any_of(funcoes.begin(), funcoes.end(),
                                    [&](const Funcao& fn) { return fn.nome == QLatin1String(procurado); }))
                << a.arquivo << ": " << procurado << " not found";
    }
}

TEST(Funcoes, AMedidaVaiDoCabecalhoAoFechoDaFuncao)
{
    const QString texto = QStringLiteral("namespace {\n"
                                         "// a comment\n"
                                         "int Um(int a,\n"
                                         "       int b)\n"
                                         "{\n"
                                         "    auto f = [&] {\n"
                                         "        return a;\n"
                                         "    };\n"
                                         "    if (a)\n"
                                         "    {\n"
                                         "    }\n"
                                         "    return f() + b;\n"
                                         "}\n"
                                         "} // namespace\n"
                                         "\n"
                                         "void TRegras::Dois()\n"
                                         "{\n"
                                         "}\n");
    const std::vector<Funcao> f = Funcoes(texto);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].nome, "Um");
    EXPECT_EQ(f[0].linha, 3);
    EXPECT_EQ(f[0].linhas, 11);
    EXPECT_EQ(f[1].nome, "TRegras::Dois");
    EXPECT_EQ(f[1].linha, 16);
    EXPECT_EQ(f[1].linhas, 3);
}

} // namespace
