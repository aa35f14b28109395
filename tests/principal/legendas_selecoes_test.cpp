// The boxes other windows open (pickers, prompts, settings dialogs) are not in the module's window registry, so
// the check over every registered window does not reach them: each opens here as its caller opens it, with the
// program's font, and no caption, grid title or control is cut.
#include "auxwindows/uPesqBal.h"
#include "auxwindows/uProdutoContagemBal.h"
#include "auxwindows/uReplicaColunaRF.h"
#include "catalogue/uCaracteristicas.h"
#include "catalogue/uProdutoAplicacao.h"
#include "catalogue/uProdutoAquiSPPesq.h"
#include "catalogue/uProdutoCodigoFabricante.h"
#include "catalogue/uProdutoFormatar.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "invoicing/uPesquisaDevolucao.h"
#include "invoicing/uVendasRomaneio.h"
#include "partners/uFornecedorInfo.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/UnattendedInteraction.h"
#include "principal/uPrincipal.h"
#include "printing/uNotaFiscalImpressao.h"
#include "printing/uNotaFiscalParam.h"
#include "prompts/uFoto.h"
#include "prompts/uPergunta.h"
#include "sales/UntImpExtrato.h"
#include "sales/uProdutoImportarMovimento.h"
#include "search/uFormDinamica.h"
#include "shared/uAvisoExtenso.h"
#include "shared/uTelaConfirmacao.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "treasury/uPesquisaCheque.h"
#include "treasury/uReceberParc.h"
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Caixa {
    const char* nome;
    std::function<ui::Form*()> abre;
};

const Caixa caixas[] = {
    {"TfmPesquisaBalanco", [] { return new TfmPesquisaBalanco; }},
    {"TfmProdutoContagemBalanco", [] { return new TfmProdutoContagemBalanco; }},
    {"TfmReplicaRegraColuna", [] { return new TfmReplicaRegraColuna; }},
    {"TfmProdutoAplicacao", [] { return new TfmProdutoAplicacao; }},
    {"TfmProdutoAquiSPPesq", [] { return new TfmProdutoAquiSPPesq; }},
    {"TfmProdutoCodigoFabricante", [] { return new TfmProdutoCodigoFabricante; }},
    {"TfmProdutoFormatar", [] { return new TfmProdutoFormatar; }},
    {"TfmPesquisaDevolucao", [] { return new TfmPesquisaDevolucao; }},
    {"TfmVendasRomaneio", [] { return new TfmVendasRomaneio; }},
    {"TfmFornecedorInfoOpcao", [] { return new TfmFornecedorInfoOpcao; }},
    {"TfmNotaFiscalImpressao", [] { return new TfmNotaFiscalImpressao; }},
    {"TfmNotaFiscalParam", [] { return new TfmNotaFiscalParam; }},
    {"TfmVendasImpressaoRapida", [] { return new TfmVendasImpressaoRapida; }},
    {"TfmPesquisaCheque", [] { return new TfmPesquisaCheque; }},
    {"TfmReceberParcelamento", [] { return new TfmReceberParcelamento; }},
    {"TfmCaracteristicas", [] { return new TfmCaracteristicas(0); }},
    {"TfmProdutoImportarMovimento", [] { return new TfmProdutoImportarMovimento("P"); }},
    {"TfmFoto", [] { return new TfmFoto; }},
    {"TfmFormDinamica", [] { return new TfmFormDinamica; }},
    {"TfmJanelaIndisponivel", [] { return new TfmJanelaIndisponivel; }},
    {"TfmTelaConfirmacao", [] { return new TfmTelaConfirmacao("Deseja continuar?", {"Sim", "Não"}); }},
    {"TfmAvisoExtenso", [] { return new TfmAvisoExtenso("Atenção", "Texto do aviso", "Aviso"); }},
    {"TfmPergunta (pergunta)",
     [] {
         auto* p = new TfmPergunta;
         p->MontaPergunta("Deseja salvar alterações?", {"Sim", "Não", "Cancelar"});
         return p;
     }},
    {"TfmPergunta (aviso)",
     [] {
         auto* p = new TfmPergunta;
         p->MontaAviso("Registro gravado.", false);
         return p;
     }},
};

TEST(LegendasDasCaixas, NenhumaLegendaCortadaNasCaixasQueAsJanelasAbrem)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString banco = pasta.filePath("caixas.fdb");
    ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(3).arquivo, banco));
    ui::UnattendedInteraction desassistida;
    ui::SetInteraction(&desassistida);
    std::unique_ptr<TdmGlobal> dm = test::AbreSessaoSysdba(pasta.path(), banco);
    ASSERT_TRUE(dm && dm->Database1.Connected());
    ui::ApplyFormFont();
    QStringList cortadas;
    for (const Caixa& c : caixas) {
        ui::Form* f = nullptr;
        ui::Guard([&] { f = c.abre(); });
        if (!f) {
            cortadas << QString("%1 | não abriu").arg(c.nome);
            continue;
        }
        f->setAttribute(Qt::WA_DontShowOnScreen);
        ui::Guard([&] { f->show(); });
        QCoreApplication::processEvents();
        for (const QString& t : ui::ClippedCaptions(f))
            cortadas << QString("%1 | %2").arg(c.nome, t);
        f->hide();
        delete f;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join("\n").toStdString();
    delete fmPrincipal;   // the connection's start-up made it; it goes before the data module it shows
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dm.reset();
    ui::SetInteraction(nullptr);
    test::FechaConexoes();
}

} // namespace
