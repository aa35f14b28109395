// The company parameters of the product register as two tables: the pages they show or hide, and what they
// do to the controls of the frame, each row with the moment it is decided; one routine applies them.
#include "catalogue/uProdutoInterno.h"
#include "catalogue/uProduto.h"
#include "platform/ui/DBControls.h"
#include "products/dmProdutos.h"
#include "search/uPesquisaGeralTipos.h"
#include "ui_uProduto.h"
#include <QCursor>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

namespace cadprod {

namespace chave {
// The outermost list holds alternative clauses and each clause holds tests that must all pass, so
// a single entry such as this one only asks whether one parameter has one of the listed values.
const Condicao equipamento{{{{"PRAPLICACAO", {"C"}}}}};
const Condicao aplicacao{{{{"PRAPLICACAO", {"S", "M"}}}}};
const Condicao grupoApenas{{{{"PRCADASTRO", {"B"}}}}};
const Condicao faixaPreco{{{{"PRCADASTRO", {"X"}}}}};
const Condicao modeloProprio{{{{"PRCADASTRO", {"5"}}}}};
const Condicao imagens{{{{"PRPRECOINT", {"I", "2"}}}}};
const Condicao internet{{{{"UGINTERNET", {"S"}}}}};
const Condicao integra{{{{"UGUTILIZAINTEGRA", {"A"}}}}};
// The trailing true negates the test: the condition holds for every value of UGRECUPERAPESQ except
// "N", a blank one included.
const Condicao recuperaPesquisa{{{{"UGRECUPERAPESQ", {"N"}, true}}}};
const Condicao setas{{{{"UGSETAS", {"S"}}}}};
// Two separate clauses, so either one is enough: company code "31" qualifies whatever
// PRMULTCODBARRAS says, and "S" there qualifies any company.
const Condicao codigosBarras{{{{"UGESPECIFICOEMPRESA", {"31"}}}, {{"PRMULTCODBARRAS", {"S"}}}}};
const Condicao referentes{{{{"PRBAIXAREFERENTE", {"S"}}}}};
} // namespace chave

const std::vector<AbaParametro>& AbasPorParametro()
{
    using M = Momento;
    // Built on the first call and shared afterwards. The value "2" of PRPRECOINT opens both the
    // international price and the image pages, while "S" and "I" open one each. The trailing true
    // on two rows is soOculta, which lets AplicaParametros hide the page but not show it.
    static const std::vector<AbaParametro> abas{
        {"tsPrecoInternacional", {{{{"PRPRECOINT", {"S", "2"}}}}}, M::Criacao},
        {"tsAplicacao", chave::aplicacao, M::Criacao},
        {"tsSimilaridade", chave::aplicacao, M::Criacao},
        {"tsImagem", chave::imagens, M::Ativacao},
        {"tsConfiguracao", chave::equipamento, M::Criacao},
        {"tsNumerosSerie", chave::equipamento, M::Criacao},
        {"tsFaixaPreco", chave::faixaPreco, M::Criacao},
        {"tsInternet", chave::internet, M::Criacao},
        {"tsCaracteristicaPadrao", chave::internet, M::Ativacao, true},
        {"tsCaracteristicaManual", chave::internet, M::Ativacao, true},
        {"TsCategorias", chave::internet, M::Criacao},
    };
    return abas;
}

const std::vector<EfeitoParametro>& EfeitosPorParametro()
{
    using M = Momento;
    using E = Efeito;
    // the equipment register composes the description at save; unless its models are its own (PRCADASTRO "5")
    // it keeps no stock location and prices the cost increase
    static const Condicao equipamentoSemModelo{{{{"PRAPLICACAO", {"C"}}, {"PRCADASTRO", {"5"}, true}}}};
    // The two PRMARCA rows belong together: one changes the caption of laColecao, the other the
    // column its lookup lists, and changing one alone would leave a caption that disagrees with
    // the list.
    static const std::vector<EfeitoParametro> efeitos{
        {chave::equipamento, M::Criacao, E::Desabilita, {"dbedDescricao"}},
        {equipamentoSemModelo, M::Criacao, E::Oculta, {"dblcLocalizacao", "laLocalizacao", "bbPesqLocal"}},
        {equipamentoSemModelo, M::Criacao, E::Mostra, {"laCustoAcrescimo", "dbedCustoAcrescimo"}},
        {{{{{"PRMARCA", {"S"}}}}}, M::Criacao, E::Legenda, {"laColecao"}, "Marca"},
        {{{{{"PRMARCA", {"S"}}}}}, M::Criacao, E::CampoLista, {"dblcColecao"}, "MARCA"},
        {{{{{"UGNSPORUNIDADE", {"V"}}}, {{"UGESPECIFICOEMPRESA", {"8"}}}}}, M::Criacao, E::Mostra,
         {"laValidade", "dbedValidade"}},
        {{{{{"UGESPECIFICOEMPRESA", {"31"}}}}}, M::Criacao, E::CursorMao, {"laCodigoBarra"}},
        {{{{{"UGESPECIFICOEMPRESA", {"21", "23"}}}}}, M::Exibicao, E::Mostra, {"bbDescontoEstado"}},
        {{{{{"ATEQUIPPRODUTO", {"S"}}}}}, M::Exibicao, E::Mostra, {"laProdutoEquipamento"}},
        {chave::referentes, M::TrocaAba, E::Mostra, {"laCadastroItensReferentes"}},
    };
    return efeitos;
}

int TipoPesquisaGrupo() { return Vale(chave::grupoApenas) ? tpGrupoApenas : tpGrupo; }
// With PRCADASTRO "B" the subgroup is searched as tpSubGrupo; otherwise it is searched with
// tpGrupo, the type the group itself uses in that case. ListaSubGrupo tests the same condition, so
// the search and the list behind it have to change together.
int TipoPesquisaSubGrupo() { return Vale(chave::grupoApenas) ? tpSubGrupo : tpGrupo; }
db::Query& ListaSubGrupo() { return Vale(chave::grupoApenas) ? P().quPesqGrupo : P().quGrupo; }

// Evaluates an OR of ANDs, reading the parameters afresh at each call. For codigosBarras with
// company "8" and PRMULTCODBARRAS "S", the first clause fails, the second passes and the result is
// true.
bool Vale(const Condicao& c)
{
    // A row without any condition applies unconditionally; without this test the loop would find
    // no clause and answer false.
    if (c.ou.empty())
        return true;
    for (const Clausula& clausula : c.ou) {
        bool todos = true;
        for (const Atomo& a : clausula) {
            const bool esta = a.valores.contains(Param(a.coluna));
            // The test fails when membership and negation agree: a listed value under a negated
            // test, or an unlisted one under a plain test.
            if (esta == a.negado) {
                todos = false;
                break;
            }
        }
        if (todos)
            return true;
    }
    return false;
}

// Applies the rows of one moment and skips the others, so the caller has to run it once for each
// Momento. Pages and controls are found by object name, and a name the frame doesn't have is
// passed over.
void AplicaParametros(TfmProduto& janela, Momento momento)
{
    QTabWidget& abas = janela.Abas();
    for (const AbaParametro& a : AbasPorParametro()) {
        if (a.momento != momento)
            continue;
        auto* pagina = janela.findChild<QWidget*>(a.aba);
        if (!pagina)
            continue;
        const bool mostra = Vale(a.quando);
        // A soOculta page whose condition holds is left as it is, so a visibility decided
        // elsewhere isn't overridden.
        if (!a.soOculta || !mostra)
            abas.setTabVisible(abas.indexOf(pagina), mostra);
    }
    for (const EfeitoParametro& e : EfeitosPorParametro()) {
        if (e.momento != momento)
            continue;
        const bool vale = Vale(e.quando);
        for (const char* nome : e.controles) {
            auto* w = janela.findChild<QWidget*>(nome);
            if (!w)
                continue;
            // Mostra works in both directions, hiding the control when the condition fails. The
            // other effects act only when it holds and don't restore the earlier state, so
            // applying them again after a parameter changes won't undo them.
            switch (e.efeito) {
            case Efeito::Mostra: w->setVisible(vale); break;
            case Efeito::Oculta:
                if (vale)
                    w->setVisible(false);
                break;
            case Efeito::Desabilita:
                if (vale)
                    w->setEnabled(false);
                break;
            case Efeito::Legenda:
                if (auto* l = qobject_cast<QLabel*>(w); l && vale)
                    l->setText(QString::fromUtf8(e.texto));
                break;
            case Efeito::CampoLista:
                if (auto* l = dynamic_cast<ui::DBLookupComboBox*>(w); l && vale)
                    l->setProperty("listField", QString::fromUtf8(e.texto));
                break;
            case Efeito::CursorMao:
                if (vale)
                    w->setCursor(Qt::PointingHandCursor);
                break;
            }
        }
    }
}

} // namespace cadprod
