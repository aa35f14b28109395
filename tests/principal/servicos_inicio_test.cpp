// The service tables through which the lower floors call the higher ones: once a station's session has started,
// before any window opens, every member of every table is filled by its owner (a static registration or a
// data-module part), so that no routine is missing because the window that used to fill it was not opened yet
// (queueing an order without "Emissão de Nota Fiscal" opened before). The walk runs in a process of its own:
// other tests install and empty members.
#include "admin/uServicosEmpresa.h"
#include "catalogue/uServicosCatalogo.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uPedidoVendaAberto.h"
#include "finance/uServicosExternos.h"
#include "fiscal/uServicosFinanceiro.h"
#include "fiscal/uServicosFiscal.h"
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "partners/uFornecedorComissao.h"
#include "partners/uServicosParceiros.h"
#include "printing/uNotaFicalParc.h"
#include "printing/uNotaFiscalEtiquetaEntrega.h"
#include "products/uServicosProdutos.h"
#include "prompts/uAutorizacao.h"
#include "sales/uServicosVendas.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uServicosPesquisa.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

template <class T> void Anda(const char* tabela, T& servicos, QStringList& vazios, int& membros)
{
    servicos.ParaCadaMembro([&](const char* nome, const auto& membro) {
        ++membros;
        if (!membro)
            vazios << QString("%1().%2").arg(tabela, nome);
    });
}

// Starts a session on a new database, as a station does, and walks every table: 0 when every member is filled,
// 1 with the empty ones on standard error.
int SessaoNovaEAnda()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("novo.fdb");
    if (!test::CopiaModeloNovo(arquivo)) {
        std::fprintf(stderr, "the template could not be copied\n");
        return 2;
    }
    auto dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
    dmGlobal = dm.get();
    if (!dm->Database1.Connected()) {
        std::fprintf(stderr, "the session did not connect\n");
        return 2;
    }
    QStringList vazios;
    int membros = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            vazios << QString("(a window was shown: %1)").arg(w->objectName());
    Anda("ServicosVendas", ServicosVendas(), vazios, membros);
    Anda("ServicosEmpresa", ServicosEmpresa(), vazios, membros);
    Anda("ServicosFiscal", ServicosFiscal(), vazios, membros);
    Anda("ServicosFinanceiro", ServicosFinanceiro(), vazios, membros);
    Anda("ServicosExternosFinanceiro", ServicosExternosFinanceiro(), vazios, membros);
    Anda("ServicosImpressaoNotaFiscal", ServicosImpressaoNotaFiscal(), vazios, membros);
    Anda("ServicosPesquisa", ServicosPesquisa(), vazios, membros);
    Anda("ServicosParceiros", ServicosParceiros(), vazios, membros);
    Anda("ServicosComissao", ServicosComissao(), vazios, membros);
    Anda("ServicosProdutos", ServicosProdutos(), vazios, membros);
    Anda("ServicosEtiquetas", ServicosEtiquetas(), vazios, membros);
    Anda("ServicosParcelamento", ServicosParcelamento(), vazios, membros);
    Anda("ServicosCatalogo", ServicosCatalogo(), vazios, membros);
    Anda("ServicosPrincipal", ServicosPrincipal(), vazios, membros);
    Anda("ServicosGrade", ServicosGrade(), vazios, membros);
    Anda("PedidoVendaAberto", PedidoVendaAberto(), vazios, membros);
    Anda("DataSetsPesquisa", DataSetsPesquisa(), vazios, membros);
    std::fprintf(stderr, "%d members walked\n", membros);
    for (const QString& v : vazios)
        std::fprintf(stderr, "empty: %s\n", qPrintable(v));
    std::fflush(stderr);
    dm.reset();
    dmGlobal = nullptr;
    return vazios.isEmpty() && membros > 0 ? 0 : 1;
}

TEST(ServicosNoInicio, TodoMembroEstaPreenchidoAntesDeQualquerJanela)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(SessaoNovaEAnda()), ::testing::ExitedWithCode(0), "members walked");
}

} // namespace
