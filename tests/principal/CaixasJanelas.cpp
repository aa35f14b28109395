/*
 * Builds the list of windows that a walk opens, each as a name paired with a function that creates
 * it. CaixasDasJanelas holds a fixed table of boxes with the constructor arguments or set-up calls
 * they need. JanelasDoPercurso joins three sources in order, the module registry, the automated
 * test's names and that table, and skips a later entry whose name was already taken. Nothing is
 * constructed while the lists are built; a window exists only once its function is called.
 */
#include "CaixasJanelas.h"
#include "auxwindows/uPesqBal.h"
#include "auxwindows/uProdutoContagemBal.h"
#include "auxwindows/uReplicaColunaRF.h"
#include "catalogue/uCaracteristicas.h"
#include "catalogue/uProdutoAplicacao.h"
#include "catalogue/uProdutoAquiSPPesq.h"
#include "catalogue/uProdutoCodigoFabricante.h"
#include "catalogue/uProdutoFormatar.h"
#include "invoicing/uPesquisaDevolucao.h"
#include "invoicing/uVendasRomaneio.h"
#include "partners/uFornecedorInfo.h"
#include "printing/uNotaFiscalImpressao.h"
#include "printing/uNotaFiscalParam.h"
#include "prompts/uFoto.h"
#include "prompts/uPergunta.h"
#include "sales/UntImpExtrato.h"
#include "sales/uProdutoImportarMovimento.h"
#include "search/uFormDinamica.h"
#include "shared/uAvisoExtenso.h"
#include "shared/uTelaConfirmacao.h"
#include "treasury/uPesquisaCheque.h"
#include "treasury/uReceberParc.h"
#include "core/uJanelasModulo.h"
#include "shared/uTesteAutomatizado.h"
#include <QSet>
#include "platform/ui/Form.h"

namespace test {

const std::vector<Caixa>& CaixasDasJanelas()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each call of an entry's function makes a new window.
    static const std::vector<Caixa> caixas = {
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
             // The same class appears twice, as a question and as a notice. The suffix in the name
             // keeps the two entries apart, since duplicates are judged by the whole name and not
             // by the class.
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
    return caixas;
}

std::vector<JanelaDoPercurso> JanelasDoPercurso()
{
    std::vector<JanelaDoPercurso> r;
    // Names already taken. The order of the three loops decides which creator wins: a box that is
    // also registered is opened through the registry.
    QSet<QString> vistas;
    for (const QString& classe : JanelasModuloRegistradas()) {
        vistas << classe;
        // The name is captured by value because the function is called after the loop variable is
        // gone.
        r.push_back({classe, [classe] { return static_cast<QWidget*>(NovaJanelaModulo(classe)); }});
    }
    for (const QString& nome : JanelasTeste())
        if (!vistas.contains(nome) && !JanelaModuloRegistrada(nome)) {
            vistas << nome;
            r.push_back({nome, [nome] { return CriaJanelaTeste(nome); }});
        }
    // The table's names are UTF-8 bytes, converted to QString before they are compared with the
    // set.
    for (const Caixa& c : CaixasDasJanelas())
        if (!vistas.contains(QString::fromUtf8(c.nome))) {
            // The creator is copied, so the new entry does not depend on the table's element.
            auto abre = c.abre;
            r.push_back({QString::fromUtf8(c.nome), [abre] { return static_cast<QWidget*>(abre()); }});
        }
    return r;
}

} // namespace test
