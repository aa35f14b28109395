// The product report centre held against what a user sees: the root and the folders that are no report, each
// report's description, the options of the daily billing and of "Por Origem", the grid's columns of every
// report under its options, the filter record's captions and the filters each report enables.
#include "ModeloRelatorios.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/StatusPanels.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "reportcentres/uProdutoRelatoriosHorizontal.h"
#include "shared/uGlobal.h"
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace conferencia_produtos {

using teste::SessaoCentroProdutos;

// Works through the whole report centre window. Its Escolhe walks the tree by path and hides the
// one of the base class, which ConfFiltros uses instead.
class ConfProdutos : public SessaoCentroProdutos {
protected:
    QString Status() { return W<ui::StatusPanels>("stRelatorio")->Panels(0).Text(); }
    // Chooses a node by its path; "" chooses the root.
    void Escolhe(const QString& caminho)
    {
        auto* arvore = W<QTreeWidget>("tvRelatorios");
        // The tree has one top node, the root, and the path names only what lies below it: "Curva
        // ABC > Por Item" is a child of a child of the root.
        QTreeWidgetItem* no = arvore->topLevelItem(0);
        if (!caminho.isEmpty())
            for (const QString& p : caminho.split(" > ")) {
                // Starts at null for each step, so a name not found makes the node null. The test
                // of "no" in the loop then lets the remaining steps pass without touching it, and
                // the assertion below reports the whole path.
                QTreeWidgetItem* achado = nullptr;
                for (int i = 0; no && i < no->childCount(); ++i)
                    if (no->child(i)->text(0) == p) achado = no->child(i);
                no = achado;
            }
        // A failed assertion ends only this helper; the calling test runs on with the node chosen
        // before, so later failures in the same test may follow from this one.
        ASSERT_TRUE(no) << caminho.toStdString();
        arvore->setCurrentItem(no);
    }
    QStringList Linhas()
    {
        QStringList r;
        db::DataSet* t = P().Grade()->DataSet();
        if (!t || !t->Active()) return r;
        for (t->First(); !t->Eof(); t->Next()) {
            QStringList l;
            for (int i = 0; i < 4; ++i) l << t->Fields(i).AsString();
            r << l.join('|');
        }
        return r;
    }
};

TEST_F(ConfProdutos, PastasNaoSaoRelatorios)
{
    Abre({"update EA set UGGERAL = '2'"});
    // A real report comes first, so that the root and the folders after it have to undo what it
    // enabled and showed, instead of being tested on a blank window.
    for (const char* pasta : {"Curva ABC > Por Item", "", "Faturamento", "Pedidos"}) {
        SCOPED_TRACE(pasta);
        Escolhe(pasta);
        // Holds for these four entries only: elsewhere there are reports directly under the root,
        // such as "Por Origem", whose path has no " > ".
        const bool relatorio = QString(pasta).contains(" > ");
        // Anything that is no report leaves the invitation text as the selected name, and the
        // status panel repeats it.
        EXPECT_EQ(P().sRelatorioSelecionado, relatorio ? QString(pasta) : "<Selecione o Relatório Desejado>");
        EXPECT_EQ(Status(), P().sRelatorioSelecionado);
        for (const char* b : {"btPesquisar", "btImprimir", "btVisualizar", "btExportar"})
            EXPECT_EQ(W<QPushButton>(b)->isEnabled(), relatorio) << b;
        // For the root and the folders the options box must be hidden and the description empty;
        // the report itself is not checked for these two here.
        if (!relatorio) {
            EXPECT_FALSE(W<QGroupBox>("gbConfig")->isVisible());
            EXPECT_TRUE(W<QPlainTextEdit>("meRelatorioDescricao")->toPlainText().isEmpty());
        }
    }
}

TEST_F(ConfProdutos, DescricaoDeCadaRelatorio)
{
    Abre({"update EA set UGGERAL = '2'"});
    // Several texts end in a carriage return with nothing after it. "Por Percentual de Desconto"
    // has an empty description, so the text of the report chosen before it must be gone.
    const std::pair<const char*, const char*> casos[] = {
        {"Análise de Inventário", "Análise geral de inventário\rCusto Médio = ((Quantidade do Estoque Atual * Custo do "
                                  "Estoque Atual)+ (Quantidade Comprada * Custo considerado)) / (Quantidade do Estoque "
                                  "Atual + Quantidade Comprada)"},
        {"Curva ABC > Por Item", "Mostra a curva ABC dos itens.\rA média apresentada no relatório é a média mensal do "
                                 "período pesquisado."},
        {"Curva ABC > Por Classificação Fiscal", "Mostra a curva ABC por classificação fiscal.\rC.M.V Total = "
                                                 "(Quantidade do item * C.M.V do item)."},
        {"Curva ABC > Por Cliente", "Mostra a curva ABC por cliente.\r"},
        {"Curva ABC > Por Fornecedor", "Mostra a curva ABC por fornecedor.\r"},
        {"Curva ABC > Em 3 Níveis", "Mostra a curva ABC em 3 Níveis totalizando por razão social.\rNo final do "
                                    "relatóro, mostra o resumo por produto."},
        {"Curva ABC > Por Vendedor", "Mostra a curva ABC por vendedor.\r"},
        {"Curva ABC > Por Fabricante", "Mostra a curva ABC por fabricante.\r"},
        {"Curva ABC > Por Grupo", "Mostra a curva ABC por grupo.\r"},
        {"Curva ABC > Grupo Econômico", "Mostra a Curva ABC por grupo econômico.\r"},
        {"Faturamento > Mês a Mês", "Mostra o faturamento mês a mês."},
        {"Faturamento > Por Fabricante", "Mostra o faturamento por fabricante."},
        {"Pedidos > Por Vendedor", "Mostra os produtos de cada pedido por vendedor."},
        {"Itens Sem Movimento", "Mostra os itens sem movimento, a quantidade e a data da sua última entrada."},
        {"Por Código (Consumo)", "Mostra os produtos por código.\rSaldo = (Estoque + Entrada - Saida)"},
        {"Por Origem", "Mostra os produtos agrupados por origem, seu estoque mínimo e atual."},
        {"Por Percentual de Desconto", ""},
        {"Alterações de Custo Médio (Log)", "Mostra as alterações do custo médio, a diferença entre o custo médio "
                                            "anterior e o atual."},
        {"Por Código Total Grupo", "Mostra os produtos agrupados por grupo."},
        {"Relatório de Metas", "Relatório de metas.\rMostra todos os vendedores que tiveram vendas no período "
                               "informado, mostrando a meta e a porcentagem da meta atingida."},
    };
    // The memo shows a carriage return as a line break.
    const auto normal = [](QString t) { return t.replace("\r\n", "\n").replace('\r', '\n').trimmed(); };
    for (const auto& [relatorio, descricao] : casos) {
        SCOPED_TRACE(relatorio);
        Escolhe(QString::fromUtf8(relatorio));
        // Both sides go through the same conversion: CRLF and a lone carriage return become a line
        // feed and the ends are trimmed, so "por cliente.\r" equals "por cliente.".
        EXPECT_EQ(normal(W<QPlainTextEdit>("meRelatorioDescricao")->toPlainText()), normal(QString::fromUtf8(descricao)));
    }
    // Held by its opening words only, so the rest of this longer description can change without
    // touching the test.
    Escolhe("Faturamento > Diário com Contas a Receber");
    EXPECT_TRUE(W<QPlainTextEdit>("meRelatorioDescricao")->toPlainText().startsWith("Diário com Contas a Receber."));
}

// The daily billing's three options, "Por Vendedor" ticked; "Por Origem" has none and hides the box.
TEST_F(ConfProdutos, OpcoesDoDiarioENenhumaDaOrigem)
{
    Abre({"update EA set UGGERAL = '2'"});
    // The same list control is refilled by every choice, so the pointer taken before the first one
    // stays valid for the second.
    auto* l = W<QListWidget>("cklsOpcoesRel");
    Escolhe("Faturamento > Diário com Contas a Receber");
    // item() gives null past the end, so the count has to be right before the three items are
    // read.
    ASSERT_EQ(l->count(), 3);
    EXPECT_EQ(l->item(0)->text(), "Por Vendedor");
    EXPECT_EQ(l->item(1)->text(), "Exibir totalizador");
    EXPECT_EQ(l->item(2)->text(), "Exibir custo financeiro sobre o valor de venda");
    EXPECT_EQ(l->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(l->item(1)->checkState(), Qt::Unchecked);
    // isVisible is true only when the parents are shown as well, so this needs the window itself
    // to be on screen.
    EXPECT_TRUE(W<QGroupBox>("gbConfig")->isVisible());
    // Chosen after a report with three options, which shows that they are cleared and the box
    // hidden again.
    Escolhe("Por Origem");
    EXPECT_EQ(l->count(), 0);
    EXPECT_FALSE(W<QGroupBox>("gbConfig")->isVisible());
}

// ------------------------------------------------------------------ grid columns

struct CasoColuna { const char* relatorio; int coluna; std::vector<int> marcadas; const char* titulo; int largura; bool visivel; char alinhamento; };
class ConfColunasProdutos : public ::testing::TestWithParam<CasoColuna> {};

TEST_P(ConfColunasProdutos, PelaTabelaDoRelatorio)
{
    const CasoColuna& c = GetParam();
    // Twenty options, all off. The indexes in marcadas must lie between 0 and 19, since they are
    // used without a range check.
    std::vector<bool> opcoes(20, false);
    // Ticking an option can bring in a column: in "Curva ABC > Por Item" column 14 is hidden
    // without options and becomes "Crédito ICMS", 120 wide, with option 12.
    for (int i : c.marcadas) opcoes[size_t(i)] = true;
    const TColunas t = ColunaProdutoRelatorio(QString::fromUtf8(c.relatorio), c.coluna, opcoes);
    EXPECT_EQ(t.Visivel, c.visivel);
    // A hidden column is settled by its visibility alone.
    if (!c.visivel) return;
    EXPECT_EQ(t.Titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(t.Largura, c.largura);
    const Qt::Alignment h = t.Alinhamento & Qt::AlignHorizontal_Mask;
    // Any letter other than L, R or C takes the alignment just read as the expected one, so the
    // comparison then says nothing.
    const Qt::Alignment e = c.alinhamento == 'L' ? Qt::AlignLeft : c.alinhamento == 'R' ? Qt::AlignRight
                          : c.alinhamento == 'C' ? Qt::AlignHCenter : h;
    EXPECT_EQ(h, e);
}

// The cases are named by their index, because the report names hold blanks and signs that a test
// name may not have. A case put in the middle therefore renames all those after it; add new ones
// at the end to keep the names steady.
INSTANTIATE_TEST_SUITE_P(Casos, ConfColunasProdutos, ::testing::Values(
    CasoColuna{"Curva ABC > Por Item", 0, {}, "Código/Descrição", 320, true, 'L'},
    CasoColuna{"Curva ABC > Por Item", 14, {}, "", 0, false, 0},
    CasoColuna{"Curva ABC > Por Item", 14, {12}, "Crédito ICMS", 120, true, 'R'},
    CasoColuna{"Curva ABC > Por Item", 24, {}, "Média Mvto. ", 80, true, 'R'},
    CasoColuna{"Curva ABC > Por Item", 26, {}, "Cód. no Fornecedor", 140, true, 'R'},
    CasoColuna{"Curva ABC > Por Item", 27, {}, "", 0, false, 0},
    CasoColuna{"Curva ABC > Por Classificação Fiscal", 14, {13}, "Crédito ICMS", 120, true, 'R'},
    CasoColuna{"Curva ABC > Por Classificação Fiscal", 19, {9}, "%Inc.Previ.", 160, true, 'R'},
    CasoColuna{"Curva ABC > Por Classificação Fiscal", 21, {9}, "Vlr.Inc.Prev.", 160, true, 'R'},
    CasoColuna{"Curva ABC > Por Classificação Fiscal", 22, {}, "", 0, false, 0},
    CasoColuna{"Curva ABC > Por Cliente", 1, {}, "", 0, false, 0},
    CasoColuna{"Curva ABC > Por Cliente", 1, {6}, "Vendedor", 320, true, 'L'},
    CasoColuna{"Curva ABC > Por Cliente", 7, {}, "UF", 50, true, 'C'},
    CasoColuna{"Curva ABC > Por Cliente", 10, {7}, "Cidade", 320, true, 'L'},
    CasoColuna{"Curva ABC > Por Cliente", 6, {}, "", 0, false, 0},
    CasoColuna{"Curva ABC > Por Grupo", 6, {}, " ", 25, true, 'R'},
    CasoColuna{"Faturamento > Mês a Mês", 0, {1}, "Emitente", 290, true, 'L'},
    CasoColuna{"Faturamento > Mês a Mês", 0, {6}, "Comprador", 290, true, 'L'},
    CasoColuna{"Faturamento > Mês a Mês", 12, {0}, "Dez.", 70, true, 'R'},
    CasoColuna{"Faturamento > Mês a Mês", 15, {0}, "PcMe", 70, true, 'R'},
    CasoColuna{"Pedidos > Por Vendedor", 6, {}, "", 0, false, 0},
    CasoColuna{"Pedidos > Por Vendedor", 6, {0}, "P.Custo", 110, true, 'R'},
    CasoColuna{"Itens Sem Movimento", 1, {}, "  Descrição", 250, true, 'L'},
    CasoColuna{"Itens Sem Movimento", 2, {}, "       Preço Custo", 80, true, 'C'},
    CasoColuna{"Faturamento > Por Fabricante", 9, {}, "Valor Total\u00a0\u00a0", 80, true, 'R'},
    CasoColuna{"Por Código (Consumo)", 10, {}, "", 0, false, 0},
    CasoColuna{"Alterações de Custo Médio (Log)", 9, {}, "Diferença Total", 140, true, 'C'},
    CasoColuna{"Por Origem", 4, {}, "Estoque Atual", 100, true, 'C'},
    CasoColuna{"Por Origem", 6, {}, "", 0, false, 0},
    CasoColuna{"Análise de Inventário", 3, {}, "Custo Médio Invent. Inicial.", 140, true, 'R'},
    CasoColuna{"Curva ABC > Grupo Econômico", 0, {}, "", 0, false, 0},
    CasoColuna{"Relatório de Metas", 6, {}, "Total Devoluções", 110, true, 'L'}),
    [](const auto& i) { return std::to_string(i.index); });

} // namespace conferencia_produtos

namespace conferencia_produtos {

// ------------------------------------------------------------------ the filter record and the panel

// The captions of the filter record for what the panel holds; each case starts from blank filters.
struct CasoFiltro { const char* nome; std::vector<std::pair<const char*, const char*>> textos; const char* campo; const char* esperado; };
// Builds on the session class directly, not on ConfProdutos, so Escolhe and Texto here are those
// of the base.
class ConfFiltros : public teste::SessaoCentroProdutos, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(ConfFiltros, RegistroDosFiltros)
{
    const CasoFiltro& c = GetParam();
    Abre({"update EA set UGGERAL = '2'"});
    // The report is chosen before the fields are emptied, so that anything the choice fills in is
    // wiped too and only the texts of the case reach the record.
    Escolhe("Curva ABC > Por Item");
    for (const char* e : {"edCodProdutoDe", "edCodProdutoAte", "edCodClienteDe", "edCodClienteAte", "edTipoOperacao",
                          "edSerie", "edFilial", "edGrupoIni", "edGrupoFin", "edFornIni", "edFornFin", "edVenIni",
                          "edVenFim", "EdComprador", "EdColecao", "edCidadeIni", "edCidadeFin", "edRamoIni", "edRamoFin"})
        Texto(e, "");
    // The dates are emptied apart from the others, through the date control's own SetText.
    W<ui::DateEdit>("deDataDe")->SetText("");
    W<ui::DateEdit>("deDataAte")->SetText("");
    for (const auto& [edit, texto] : c.textos) {
        // The lookup by class decides the way in: it gives null for a name that is no DateEdit,
        // and the text then goes through Texto.
        if (auto* d = W<ui::DateEdit>(edit)) d->SetText(texto);
        else Texto(edit, QString::fromUtf8(texto));
    }
    P().MontaFiltros();
    // The fields are read from the current record, so exactly one must have been built.
    ASSERT_EQ(P().jvmdFiltros.RecordCount(), 1);
    EXPECT_EQ(P().jvmdFiltros.FieldByName(c.campo).AsString(), QString::fromUtf8(c.esperado));
}

// A range with the same code at both ends is written as a single value: branch 03 to 03 gives
// "Código do Ramo: 03" and not "de 03 Até 03". The cut of the collection counts the caption too:
// "Coleção: " takes 9 of the 20 characters, which leaves 11 for "PRIMAVERA20".
INSTANTIATE_TEST_SUITE_P(Casos, ConfFiltros, ::testing::Values(
    CasoFiltro{"periodo", {{"deDataDe", "01/03/24"}, {"deDataAte", "31/03/24"}}, "DATA", "Data de 01/03/24 Até 31/03/24"},
    CasoFiltro{"faixa_de_clientes", {{"edCodClienteDe", "00001"}, {"edCodClienteAte", "00009"}}, "CLIENTE",
               "Código do Cliente de 00001 Até 00009"},
    CasoFiltro{"faixa_de_vendedores", {{"edVenIni", "001"}, {"edVenFim", "005"}}, "VENDEDOR", "Código do Vendedor de 001 Até 005"},
    CasoFiltro{"um_ramo", {{"edRamoIni", "03"}, {"edRamoFin", "03"}}, "RAMO", "Código do Ramo: 03"},
    CasoFiltro{"tipos", {{"edTipoOperacao", "'1', '2'"}}, "TIPO_OP", "Tipo de Operação: '1', '2'"},
    CasoFiltro{"comprador", {{"EdComprador", "JOAO"}}, "COMPRADOR", "Comprador: JOAO"},
    // cut to the field's 20 characters
    CasoFiltro{"colecao_cortada", {{"EdColecao", "PRIMAVERA2024"}}, "COLECAO", "Coleção: PRIMAVERA20"},
    CasoFiltro{"grupo", {{"edGrupoIni", "001"}, {"edGrupoFin", "004"}}, "GRUPO", "Código do Grupo de 001 Até 004"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The enabling table for three reports, control by control.
TEST_F(ConfProdutos, FiltrosHabilitadosPorRelatorio)
{
    Abre({"update EA set UGGERAL = '2'"});
    // Only the controls listed are held; one left out may be in either state. The reports follow
    // each other in one window, so edGrupoIni has to go from off to on and off again, and deDataDe
    // from on to off and on.
    const struct { const char* relatorio; std::vector<std::pair<const char*, bool>> controles; } casos[] = {
        {"Pedidos > Por Vendedor", {{"deDataDe", true}, {"edCodClienteDe", true}, {"edCodProdutoDe", true}, {"edFilial", true},
                                    {"edTipoOperacao", false}, {"edSerie", false}, {"btAddSerie", false}, {"edGrupoIni", false},
                                    {"edFornIni", false}, {"bbPesqCidade", false}, {"edRamoIni", false}}},
        {"Por Origem", {{"deDataDe", false}, {"edCodClienteDe", false}, {"edCodProdutoDe", true}, {"edFilial", false},
                        {"edGrupoIni", true}, {"edFornIni", true}, {"edVenIni", false}, {"cbOrigem", true},
                        {"ckMostrarCancelados", false}, {"ckOcultaColecaoFechada", false}}},
        {"Análise de Inventário", {{"deDataDe", true}, {"edCodProdutoDe", true}, {"edFilial", true}, {"edSerie", false},
                                   {"edGrupoIni", false}, {"edLocalEstoque", true}, {"edRamoIni", false}}},
    };
    for (const auto& c : casos) {
        Escolhe(QString::fromUtf8(c.relatorio));
        for (const auto& [nome, ligado] : c.controles) {
            // Looks the control up as a plain QWidget, so edits, buttons, check boxes and combos
            // can share one table.
            QWidget* w = P().findChild<QWidget*>(nome);
            ASSERT_TRUE(w) << nome;
            // isEnabled is also false when a parent is disabled, so a control switched off through
            // its group box passes as off.
            EXPECT_EQ(w->isEnabled(), ligado) << c.relatorio << ": " << nome;
        }
    }
}

} // namespace conferencia_produtos


namespace conferencia_produtos {

// The landscape print of the average-cost log: the description title 30 wide to the left, columns 1 to 9 at
// their fixed places (left, width, alignment, in pixels), the data texts under their titles, 10 to 12 hidden.
TEST_F(ConfProdutos, ImpressaoDoLogDeCustoMedio)
{
    Abre({"update EA set UGGERAL = '2'"});
    Escolhe("Alterações de Custo Médio (Log)");
    TfmProdutoRelatoriosHorizontal f;
    // The form takes its columns from the grid, so the report must have been chosen in the window
    // first. Grid and title are set before Preparar, which lays out the objects examined below.
    f.Ligar(P().Grade());
    f.sTitulo = QString::fromUtf8("Alterações de Custo Médio (Log)");
    f.Preparar();
    // The report measures in millimetres and the table below in pixels at 96 to the inch: 25.4 mm
    // give 96, and a width of 30 pixels is 7.9375 mm. The comparisons allow 0.01 pixel for
    // rounding.
    const auto px = [](double mm) { return mm * 96 / 25.4; };
    report::ReportObject* d = f.relatorio->FindObject("rllaDescricao");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->Visible);
    EXPECT_NEAR(px(d->Width), 30, 0.01);
    EXPECT_EQ(d->Alignment, report::HAlign::Left);
    // Entry n - 1 belongs to column n. Places are absolute, so widening one column can run into
    // the next: column 4 starts at 280 and is 220 wide, which ends exactly where column 5 starts
    // at 500.
    const struct { int esquerda, largura; report::HAlign alinhamento; } colunas[] = {
        {70, 30, report::HAlign::Left},    {140, 20, report::HAlign::Left},   {200, 30, report::HAlign::Left},
        {280, 220, report::HAlign::Left},  {500, 70, report::HAlign::Right},  {600, 110, report::HAlign::Right},
        {720, 110, report::HAlign::Right}, {850, 70, report::HAlign::Right},  {950, 70, report::HAlign::Right},
    };
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        // The title and the data text of a column share one entry, which keeps the values lined up
        // under their captions.
        for (const QString& nome : {QString("rllaCOLUNA%1").arg(n), QString("rldbCOLUNA%1").arg(n)}) {
            report::ReportObject* o = f.relatorio->FindObject(nome);
            ASSERT_TRUE(o) << nome.toStdString();
            EXPECT_NEAR(px(o->Left), colunas[n - 1].esquerda, 0.01) << nome.toStdString();
            EXPECT_NEAR(px(o->Width), colunas[n - 1].largura, 0.01) << nome.toStdString();
            EXPECT_EQ(o->Alignment, colunas[n - 1].alinhamento) << nome.toStdString();
        }
    }
    // The log fills nine columns, so the remaining three of the form must be hidden in both the
    // title and the data band. The objects still have to exist, as they are used without a null
    // check.
    for (int n = 10; n <= 12; ++n) {
        EXPECT_FALSE(f.relatorio->FindObject(QString("rllaCOLUNA%1").arg(n))->Visible) << n;
        EXPECT_FALSE(f.relatorio->FindObject(QString("rldbCOLUNA%1").arg(n))->Visible) << n;
    }
}

} // namespace conferencia_produtos
