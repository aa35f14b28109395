// The pickers and registers that set up the grid window: what each window shows, read from the live window,
// and what the pickers hand back (the owners' loaders are the ones registered on main).
#include "support/ApoioBusca.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StatusPanels.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaAssistencia.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaDocumentos.h"
#include "search/uPesquisaInterno.h"
#include "search/uPesquisaLembretes.h"
#include "search/uPesquisaProdutos.h"
#include "search/uPesquisaTipos.h"
#include "search/uPesquisaTransporte.h"
#include "search/uPesquisaVendas.h"
#include "search/uServicosPesquisa.h"
#include <QCoreApplication>
#include <QFile>
#include <QDate>
#include <QEvent>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace {

using teste::Roteiro;

// Fixture of every test here, directly or through PedidosGrade. The tests share one pattern: seed
// rows with Executa, queue a step in a Roteiro, call the routine, then check its outputs and the
// tables. The step has to be queued before the call, because it is the step that closes or
// confirms the window, and the statements after the call run only once the routine has returned.
class JanelasGrade : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        // Both globals are set after the base's own SetUp, so these values are the ones in force
        // when a test starts. Clearing fmPesquisa keeps a pointer to an earlier test's window from
        // being taken for a live one.
        iPausaGradeLayout = 1;
        fmPesquisa = nullptr;
    }
    void TearDown() override
    {
        // Qt holds deleteLater requests until an event loop handles them, and a test body runs
        // none of its own. Delivering them here destroys the closed windows while the session
        // still stands; after the base's TearDown their destructors would run against a session
        // already taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
};

// The window as its routine left it: kind, caption, client width, columns and panels.
struct Retrato {
    QString tipo, titulo;
    int largura = 0;
    QStringList colunas, paineis;
    bool somenteLeitura = false;
};

// Takes the snapshot from inside a Roteiro step, while the window is open. The cast is unchecked,
// so the widget passed in has to be a TfmPesquisa; a window of another class needs its own
// reading, as ProdutoPeloCodigoDoFabricante does.
Retrato Tira(QWidget* d)
{
    auto* f = static_cast<TfmPesquisa*>(d);
    Retrato r;
    r.tipo = TipoDinamico(f->tpdTipoCorrente).nome;
    r.titulo = f->windowTitle();
    r.largura = f->width();
    r.somenteLeitura = f->dbgdPesquisa->ReadOnly;
    for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i) {
        const ui::GridColumn& c = f->dbgdPesquisa->Columns(i);
        // Each column becomes one line of text: field, title and width, then the marks in a fixed
        // order: oculta, botao, leitura, pick list. A date column reads "AGDATA Data 50". An empty
        // title leaves two spaces, as in "anNome  200", so the expected texts must keep that
        // double space.
        QString t = c.FieldName + " " + c.Title + " " + QString::number(c.Width);
        if (!c.Visible)
            t += " oculta";
        if (c.EllipsisButton)
            t += " botao";
        if (c.ReadOnly)
            t += " leitura";
        if (!c.PickList.isEmpty())
            t += " [" + c.PickList.join(",") + "]";
        // Trimming matters for a column with neither field nor title: its text starts as "  -1
        // oculta" and is kept as "-1 oculta". Only the ends are trimmed, so double spaces inside
        // the text survive.
        r.colunas << t.trimmed();
    }
    // One entry is kept per panel even when its text is empty. An expected list of {""} therefore
    // means one blank panel, which is different from no panel at all.
    for (int i = 0; i < f->stInformacao->Count(); ++i)
        r.paineis << f->stInformacao->Panels(i).Text();
    return r;
}

// The weekday pick list exactly as Tira prints it, brackets and commas included. Two rows of the
// table append it to a column's text, so a change in how Tira joins pick lists has to be made here
// as well.
const QString dias = "[1 - Domingo,2 - Segunda,3 - Terça,4 - Quarta,5 - Quinta,6 - Sexta,7 - Sábado]";

// One table drives all the routines: each row names a routine, opens it and lists what its window
// must show. A new picker is covered by adding a row, plus any seed rows it needs before it will
// open.
TEST_F(JanelasGrade, CadaRotinaMontaSuaJanela)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PRODUTO UM')");
    // The description of this row is what the title "Cadastro de Caracteristicas - COR" ends with,
    // when the table opens AbreProdutoCaracteristica(1).
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
    // Two rows for the same product and supplier are needed. With a single one
    // SelecionaProdutoDescAlt answers straight away without a window, as
    // PrecoDoFornecedorUmaLinhaSemJanelaNenhumaZera shows, and the queued step would stay pending.
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DACODIGOEMITENTE) values ('P1', 1, 'F', '00020')");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DACODIGOEMITENTE) values ('P1', 2, 'F', '00020')");
    // The expected texts are compared whole and in order, so moving a column, changing a width or
    // adding a panel fails the row of that routine.
    struct Caso {
        const char* rotina;
        std::function<void()> abre;
        const char* tipo;
        const char* titulo;
        QStringList colunas;
        QStringList paineis;
        bool somenteLeitura;
    };
    // Targets for the pickers' output parameters, shared by all the rows. The values left in them
    // are not checked here, since each window is closed without choosing; the tests further down
    // check what comes back.
    QString s;
    double v = 0, q = 0, d = 0, c = 0;
    int contato = 0;
    // The lambdas that need the output variables capture them by reference, so the table must not
    // outlive this test body.
    const Caso casos[] = {
        {"SelecionaAgendaFeriado", [] { SelecionaAgendaFeriado(); }, "tpdAgendaFeriado", "Agenda de Feriados",
         {"-1 oculta", "AGDATA Data 50", "COMPROMISSO Feriado 250", "AGDIASEMANA Dia da Semana 150 " + dias},
         {"F8 - Para inserir sábados e domingos", "F9 - Para inserir Dias"}, false},
        {"SelecionaAgendaVendedor", [] { SelecionaAgendaVendedor("00003"); }, "tpdAgendaVendedor", "Agenda do Vendedor",
         {"AGDIASEMANA Dia 70 " + dias, "AGHORA Hora 50", "CLCODIGO Código 50 botao", "NOMECLIENTE Cliente 250"}, {""},
         false},
        {"SelecionaProdutoQuantidade", [&] { SelecionaProdutoQuantidade("P1", s, v, q, d, c, true, s); },
         "tpdProdutoQuantidade", "Preços Diferenciados por Quantidade de Venda",
         {"daDescricao Descrição 250", "daValor Valor -1", "daQuantidade Quantidade -1",
          "DAIDENTIFICADOR Quantidade -1 oculta", "daEspecie Espécie -1", "daDesconto % Desconto -1"}, {""}, true},
        {"SelecionaProdutoQuantidadeCusto", [&] { SelecionaProdutoQuantidadeCusto("P1", s, v, q, d, false); },
         "tpdProdutoQuantidadeCusto", "Preços Diferenciados por Quantidade de Custo",
         {"daDescricao Descrição 250", "daValor Valor -1", "daQuantidade Quantidade -1", "-1 oculta",
          "daDesconto % Desconto -1"}, {""}, false},
        {"SelecionaProdutoDescAlt", [&] { SelecionaProdutoDescAlt("P1", "00020", s, v, d); }, "tpdProdutoQuantidade",
         "Preços Diferenciados do Fornecedor",
         {"daDescricao Descrição 250", "daValor Valor -1", "daQuantidade Quantidade -1", "daDesconto % Desconto -1"},
         {""}, true},
        {"SelecionaContatoCliente", [&] { SelecionaContatoCliente("00001", contato); }, "tpdComposicaoGenerica",
         "Seleção de Compradores", {"anCODIGO Código 50", "anNome Nome 250"}, {""}, true},
        {"SelecionaContatoClienteEntrega", [&] { SelecionaContatoClienteEntrega("00001", contato); },
         "tpdComposicaoGenerica", "Seleção de Locais de Entrega",
         {"anCODIGO Código 50", "anNome Nome 200", "ANENDERECO Endereço 200", "ANBAIRRO Bairro 150",
          "ANCIDADE Cidade 150", "ANUF UF 50", "ANTELEFONE Telefone 100"}, {""}, true},
        {"SelecionaContatoClienteCobranca", [&] { SelecionaContatoClienteCobranca("00001", contato); },
         "tpdComposicaoGenerica", "Seleção de Locais de Cobrança",
         {"anCODIGO Código 50", "anNome Nome 200", "ANENDERECO Endereço 200", "ANBAIRRO Bairro 150",
          "ANCIDADE Cidade 150", "ANUF UF 50", "ANTELEFONE Telefone 100"}, {""}, true},
        {"SelecionaClienteVinculado", [&] { SelecionaClienteVinculado("00001", s); }, "tpdComposicaoGenerica",
         "Seleção de Clientes Vinculados",
         {"codigo_cliente Código 50", "CLWEBUSUARIO Agência 50", "nome Nome 250", "endereco Endereço 250",
          "cidade Cidade 250", "estado estado 50"}, {""}, true},
        {"RetornaItemSelecionado", [&] { RetornaItemSelecionado("00010", s); }, "tpdSelecionaItemVenda",
         "Pesquisa Produtos do Pedido 00010",
         {"codigo Código 50", "DescProd Produto 200", "valor Valor 50", "Quantidade Qtde 50", "Total_unit Total 50",
          "Estoque Estoque 50"}, {""}, true},
        {"SelecionaPedidosPendentesCliente", [&] { SelecionaPedidosPendentesCliente(s, "00001"); },
         "tpdPedidoPendenteCliente", "Pedidos Pendentes do Cliente Código 00001",
         {"numero_pedido Pedido 40", "codigo Código -1", "descricao Descrição 190", "quantidade Quantidade -1",
          "Disp Disponível -1", "PedidoOriginal Pedido Original -1"}, {""}, false},
        {"MostrarAmbientesPedido", [] { MostrarAmbientesPedido("00010"); }, "tpdAmbientesPed", "Ambientes do Pedido",
         {"AMCODIGO Cód. Ambiente 90 botao", "AMDESCRICAO Desc. Ambiente 150", "AMVEDESCRICAO Ambiente do Pedido 220"},
         {""}, false},
        {"MostrarAmbientesCadastro", [] { MostrarAmbientesCadastro(); }, "tpdAmbientesCad", "Cadastro de Ambientes",
         {"AMDESCRICAO Nome do Ambiente 250"}, {""}, false},
        {"AbreProdutoTIPOCaracteristica", [] { AbreProdutoTIPOCaracteristica(); }, "tpdProdutoTipoCaracteristica",
         "Cadastro de Tipos de Caracteristicas", {"TPDESCRICAO Descrição 260", "TPORDEM Ordem 50"}, {""}, false},
        {"AbreProdutoCaracteristica", [] { AbreProdutoCaracteristica(1); }, "tpdProdutoCaracteristica",
         "Cadastro de Caracteristicas - COR", {"CARNUMERO Número 100", "CARDESCRICAO Descrição 250"}, {""}, false},
        {"MontarCadastroCidadesXTransportadoras", [] { MontarCadastroCidadesXTransportadoras(); },
         "tpdCidadesXTransportadoras", "Cadastro de Cidades X Transportadoras",
         {"FOCODIGO Código 50 botao", "TRANSPORTADORA Transportadora 300 leitura", "RTVALOR Valor 70",
          "RTOBSERVACAO Observação 300", "RCCODIGODESTINO Código Destino 80 botao"}, {""}, false},
        {"SelecionaAssEquipamentosSolicitados", [&] { SelecionaAssEquipamentosSolicitados(" 00010 ", s, contato, v); },
         "tpdComposicaoGenerica", "Equipamentos Solicitados do Pedido: 00010",
         {"COD Sequência 65 leitura", "CODIGO Código 85 leitura", "QUANTIDADE Qtde. 65 leitura",
          "DESCRICAO Descrição 280 leitura"}, {""}, false},
        {"SelecionaPosicionamentoLocal", [] { SelecionaPosicionamentoLocal("P1"); }, "tpdComposicaoGenerica",
         "Posicionamento por local de estoque",
         {"leCodigo Código -1 leitura", "LOCALIZACAO Localização -1 leitura", "POMAXIMO Máximo -1",
          "POMINIMO Mínimo -1"}, {""}, false},
        {"MostrarProdutoAplicacao", [] { MostrarProdutoAplicacao("P1"); }, "tpdProdutoAplicacao",
         "Aplicações do Produto Código: P1", {"pnDescricao Tipo 200", "enDescricao Modelo 200"}, {""}, true},
        {"MostrarCBQ", [] { MostrarCBQ("P1"); }, "tpdCBQ", "Código de Barras X Quantidades",
         {"CBQEAN Código de Barras (EAN) 130", "CBQQUANTIDADE Quantidade 70"}, {""}, false},
        {"AbreContato", [] { AbreContato("C", "00001", nullptr, true, false); }, "tpdAbreContato",
         "Cadastro de Contatos",
         {"anNome  200", "anTelefone  70", "anRamal Ramal 100", "anEmail Email 150", "ANFUNCAO Cargo/Função 100",
          "ANFUNCAO Função 100 oculta", "ANDATA Nasc./Aniversário 110", "FOCODIGO Vendedor 50 botao",
          "FNOME Nome 200", "anPeriodo Periodicidade 70", "anObservacao Observação 200 botao", "anCPF CPF 110",
          "anSETOR Setor 200", "ancelular  70", "raCodigo Ramo 70 botao", "-1 oculta",
          "ANTIPO Tipo 200 [F - Funcionário,C - Comprador,P - Pessoal,G - Gerência,D - Direção,E - Empresa,"
          "S - Sócio,O - Outros,V - Vendedor,N - Financeiro,L - Local de Entrega,W - Newsletter,"
          "R - Retirada de Equipamentos,1 - Local de Cobrança]"},
         {""}, false},
        {"AbreContatoNegocio", [] { AbreContatoNegocio("C", "00001", nullptr, true); }, "tpdAbreContatoNegocio",
         "Cadastro de Contatos de Negócio",
         {"DATA_VISITA Data 70", "HORA_VISITA Hora 70", "RESUMIDA Assunto 300 botao", "CTUSUARIO Usuário 100 leitura",
          "OBSERVACAO Observação 300 botao", "-1 oculta"},
         {""}, false},
        {"MostraClientesXTabelasVencimento", [] { MostraClientesXTabelasVencimento("CT", "00001", "C"); },
         "tpdClientesXTabelasVencimento", "Cliente X Tabela de Vencimento",
         {"TVCODIGO Código da Tabela 90 botao", "DESCRICAO Desc. Tabela 350 leitura"}, {""}, false},
    };
    for (const Caso& caso : casos) {
        // The scripted answers and the step queue are new for each routine, so nothing left by one
        // row can answer a prompt or close a window of the next.
        ui::ScriptedInteraction it;
        Roteiro r;
        Retrato visto;
        // The window is read before it is closed, because the routine may release its data once it
        // returns.
        r.Depois([&](QWidget* w) {
            visto = Tira(w);
            w->close();
        });
        caso.abre();
        // Zero pending steps proves that the routine did open a window. Without this check a
        // routine that returned early would show up only as a set of empty values that differ from
        // the table.
        EXPECT_EQ(r.Pendentes(), 0) << caso.rotina;
        EXPECT_EQ(visto.tipo, caso.tipo) << caso.rotina;
        EXPECT_EQ(visto.titulo, QString::fromUtf8(caso.titulo)) << caso.rotina;
        EXPECT_EQ(visto.colunas, caso.colunas) << caso.rotina;
        EXPECT_EQ(visto.paineis, caso.paineis) << caso.rotina;
        EXPECT_EQ(visto.somenteLeitura, caso.somenteLeitura) << caso.rotina;
        // Destroys the window of this row before the next routine runs, so windows do not pile up
        // over the length of the table.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // the widths the routines set
    Roteiro r;
    int largura = 0;
    r.Depois([&](QWidget* w) {
        largura = static_cast<TfmPesquisa*>(w)->width();
        w->close();
    });
    SelecionaClienteVinculado("00001", s);
    EXPECT_EQ(largura, 580);
    // The two contact registers share one expected width, 700, so the same step and check run over
    // both calls.
    for (const auto& abre : std::vector<std::function<void()>>{[] { AbreContato("C", "00001", nullptr, true, false); },
                                                               [] { AbreContatoNegocio("C", "00001", nullptr, true); }}) {
        r.Depois([&](QWidget* w) {
            largura = static_cast<TfmPesquisa*>(w)->width();
            w->close();
        });
        // Clearing the width before the call keeps the 580 of the previous window, or the 700 of
        // the first pass, from satisfying the check when no window opens. The step captures the
        // variable by reference, so clearing it after queuing is fine.
        largura = 0;
        abre();
        EXPECT_EQ(largura, 700);
    }
}

// ---------------------------------------------------------------- product information lists

// The size and colour grid is found through the alternative code: a child lists its parent's grid, titled
// with the parent; a product without grid aborts with the notice.
TEST_F(JanelasGrade, GradeDoProdutoPelaChaveDoPai)
{
    // F1 and F2 point at PAI through PRCODIGOALTERNATIVO, PAI points at nothing, and SOLO has
    // neither parent nor children. That gives the three cases: reached from a child, reached from
    // the parent, and no grid.
    for (const char* sql : {"insert into ACEC1101 (CODIGO, DESCRICAO) values ('PAI', 'CAMISA')",
                            "insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOALTERNATIVO) values ('F1', 'CAMISA P', 'PAI')",
                            "insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOALTERNATIVO) values ('F2', 'CAMISA M', 'PAI')",
                            "insert into ACEC1101 (CODIGO, DESCRICAO) values ('SOLO', 'BONE')"})
        Executa(sql);
    // Both codes must lead to the same window: the title names PAI and the list has two rows, F1
    // and F2. The parent itself is not counted among them.
    for (const char* produto : {"F1", "PAI"}) {
        ui::ScriptedInteraction it;
        Roteiro r;
        QString titulo;
        int linhas = 0;
        r.Depois([&](QWidget* w) {
            auto* f = static_cast<TfmPesquisa*>(w);
            titulo = f->windowTitle();
            for (f->DataSet()->First(); !f->DataSet()->Eof(); f->DataSet()->Next())
                ++linhas;
            // Confirming is what makes MostrarGradeJanela return true, which the check after the
            // call relies on.
            f->SetModalResult(ui::mrOk);
        });
        EXPECT_TRUE(MostrarGradeJanela(produto)) << produto;
        EXPECT_EQ(titulo, "Grade do Produto PAI - CAMISA") << produto;
        EXPECT_EQ(linhas, 2) << produto;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::ScriptedInteraction it;
    // No step is queued for this call: the abort comes in place of the window, and the notice is
    // read from the scripted interaction.
    EXPECT_THROW(MostrarGradeJanela("SOLO"), db::EAbort);
    EXPECT_EQ(it.LastMessage(), QString::fromUtf8("Não há grade do produto!"));
}

// The composition list hands back the chosen component; a product without composition shows nothing.
TEST_F(JanelasGrade, ComposicaoEscolheOComponenteOuNadaMostra)
{
    for (const char* sql : {"insert into ACEC1101 (CODIGO, DESCRICAO) values ('KIT', 'KIT')",
                            "insert into ACEC1101 (CODIGO, DESCRICAO) values ('C1', 'PARAFUSO')",
                            "insert into ACEC1101 (CODIGO, DESCRICAO) values ('C2', 'PORCA')",
                            "insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('KIT', 1, 'C1', 2)",
                            "insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) values ('KIT', 2, 'C2', 1)"})
        Executa(sql);
    ui::ScriptedInteraction it;
    Roteiro r;
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        // Moves to the second component before confirming. If the routine handed back the first
        // row instead of the current one, the result would be C1 and the test would fail.
        EXPECT_TRUE(f->DataSet()->Locate("CMCODIGO", "C2"));
        f->SetModalResult(ui::mrOk);
    });
    QString componente;
    EXPECT_TRUE(MostrarComposicaoJanela("KIT", componente));
    // Trimmed so the comparison does not depend on whether the code comes back padded to the width
    // of its column.
    EXPECT_EQ(componente.trimmed(), "C2");
    // C1 is a component of KIT but has no composition rows of its own, so the result is false. No
    // step is queued for it, and the window count checked next stays at the one from KIT.
    EXPECT_FALSE(MostrarComposicaoJanela("C1", componente));
    EXPECT_EQ(r.Vistos().size(), 1) << "no window without composition";
}

// Each generic component offers its alternatives; the chosen ones are appended with the line's quantity times
// the component's, value and taxes 0, the generic code and the origin sequence. A component without
// alternatives is skipped; a confirmed list with nothing selected adds nothing but counts.
TEST_F(JanelasGrade, ComposicaoGenericaAcrescentaAsAlternativasEscolhidas)
{
    // Both components of KIT are marked generic, but only G1 has products pointing at it as their
    // alternative code. G2 exercises the skip, G1 the choice between A1 and A2. The quantity of 2
    // on G1 is what the expected lines are worked out from.
    for (const char* sql :
         {"insert into ACEC1101 (CODIGO, DESCRICAO) values ('KIT', 'KIT')",
          "insert into ACEC1101 (CODIGO, DESCRICAO) values ('G1', 'TINTA')",
          "insert into ACEC1101 (CODIGO, DESCRICAO) values ('G2', 'PINCEL')",
          "insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOALTERNATIVO) values ('A1', 'TINTA AZUL', 'G1')",
          "insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOALTERNATIVO) values ('A2', 'TINTA VERDE', 'G1')",
          "insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMGENERICO) values ('KIT', 1, 'G1', 2, 'S')",
          "insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMGENERICO) values ('KIT', 2, 'G2', 1, 'S')"})
        Executa(sql);
    // The destination belongs to the caller and is kept open throughout. The field names are
    // chosen by the caller too: the routine receives them as text, so each one passed in the call
    // below must exist in this table.
    db::MemTable destino;
    for (const char* c : {"CODIGO", "VEITCODIGOGENERICO"})
        destino.AddField(c, db::FieldType::ftString, 20);
    for (const char* c : {"QUANTIDADE", "VALOR", "ICMS", "IPI", "DESCONTO"})
        destino.AddField(c, db::FieldType::ftFloat);
    destino.AddField("VEITSEQUENCIAITEMORIGEM", db::FieldType::ftInteger);
    destino.Open();
    // The last arguments are the generic code KIT, a line quantity of 3, the origin sequence 7 and
    // the destination. The same call runs three times, each with a different reaction to the
    // window.
    auto seleciona = [&]() {
        return SelecionaComposicaoGenerico("KIT", "CODIGO", "QUANTIDADE", "VALOR", "ICMS", "IPI", "DESCONTO",
                                           "VEITCODIGOGENERICO", "VEITSEQUENCIAITEMORIGEM", "KIT", 3, 7, destino);
    };
    ui::ScriptedInteraction it;
    {
        Roteiro r;
        r.Depois([&](QWidget* w) {
            auto* f = static_cast<TfmPesquisa*>(w);
            EXPECT_EQ(f->windowTitle(), "Selecione o Item Alternativo ao Produto TINTA");
            // Marks every row through its bookmark. The rows to append are taken from the marks in
            // the grid, so merely standing on a row would choose nothing, as the second block
            // shows.
            for (f->DataSet()->First(); !f->DataSet()->Eof(); f->DataSet()->Next())
                f->dbgdPesquisa->SelectRow(f->DataSet()->GetBookmark(), true);
            f->SetModalResult(ui::mrOk);
        });
        EXPECT_TRUE(seleciona());
        EXPECT_EQ(r.Vistos().size(), 1) << "the component without alternatives shows nothing";
    }
    QStringList linhas;
    // Each appended row is flattened into one text: code, quantity, the sum of value and the two
    // taxes, generic code and origin sequence. The sum is a short way to see that the three
    // figures are 0.
    for (destino.First(); !destino.Eof(); destino.Next())
        linhas << QStringList{destino.FieldByName("CODIGO").AsString(),
                              QString::number(destino.FieldByName("QUANTIDADE").AsFloat()),
                              QString::number(destino.FieldByName("VALOR").AsFloat() + destino.FieldByName("ICMS").AsFloat() +
                                              destino.FieldByName("IPI").AsFloat()),
                              destino.FieldByName("VEITCODIGOGENERICO").AsString(),
                              destino.FieldByName("VEITSEQUENCIAITEMORIGEM").AsString()}
                      .join('|');
    // The quantity is the line's 3 times the component's 2, so 6 for each alternative. Both rows
    // carry KIT as generic code and 7 as origin.
    EXPECT_EQ(linhas, (QStringList{"A1|6|0|KIT|7", "A2|6|0|KIT|7"}));
    {
        Roteiro r;
        r.Depois([&](QWidget* w) { static_cast<TfmPesquisa*>(w)->SetModalResult(ui::mrOk); });
        EXPECT_TRUE(seleciona()) << "confirmed with nothing selected";
        // Still the two rows of the first call: confirming an empty selection returns true but
        // leaves the destination as it was.
        EXPECT_EQ(destino.RecordCount(), 2);
    }
    {
        // Only the result separates this from the previous block: closing the window gives false,
        // confirming it with nothing marked gives true. A caller must not read true as a sign that
        // rows were added.
        Roteiro r;
        r.Depois([&](QWidget* w) { w->close(); });
        EXPECT_FALSE(seleciona()) << "every list cancelled";
    }
    // G1 has no composition rows, so there is nothing to offer: the result is false and no window
    // is expected. The field name for the origin sequence is passed empty here.
    EXPECT_FALSE(SelecionaComposicaoGenerico("G1", "CODIGO", "QUANTIDADE", "VALOR", "ICMS", "IPI", "DESCONTO",
                                             "VEITCODIGOGENERICO", "", "G1", 1, 0, destino))
        << "no generic component";
    EXPECT_THROW(SelecionaComposicaoGenerico(" ", "CODIGO", "QUANTIDADE", "VALOR", "ICMS", "IPI", "DESCONTO",
                                             "VEITCODIGOGENERICO", "", "", 1, 0, destino),
                 db::EAbort);
    EXPECT_EQ(it.LastMessage(), QString::fromUtf8("Produto inválido!"));
}

// ---------------------------------------------------------------- document satellites

// The volumes of a document open with a new row holding its keys; closing without typing stores nothing,
// a typed row is stored with the keys.
TEST_F(JanelasGrade, VolumesDoDocumentoSoGuardamALinhaDigitada)
{
    // Three stored volumes under one set of keys. They fix two later numbers: four rows in the
    // window once the new one is added, and 4 as the next volume number.
    for (int i = 1; i <= 3; ++i)
        Executa(QString("insert into ACEM14VL (VLCODIGO, MELOCAL, OFCODIGO, CLCODIGO, MESERIE, MEDOCUMENTO, VLESPECIE) "
                        "values (%1, '01', '510', '00001', '1', '000123', 'CX')")
                    .arg(i));
    // A query private to this test stands in for the module's own dataset of the same name, so the
    // new-row rule and the insert statement used here are under the test's control.
    db::Query v(&dm->Database1, &dm->IBTransaction1, "quVolumeMov");
    db::UpdateSQL us;
    // Only an insert is supplied, because the single row this test stores is a new one.
    us.InsertSQL = QStringList{"insert into ACEM14VL (VLCODIGO, MELOCAL, OFCODIGO, CLCODIGO, MESERIE, MEDOCUMENTO, "
                               "VLESPECIE, VLPESOBRUTO, VLPESOLIQUIDO) values (:VLCODIGO, :MELOCAL, :OFCODIGO, :CLCODIGO, "
                               ":MESERIE, :MEDOCUMENTO, :VLESPECIE, :VLPESOBRUTO, :VLPESOLIQUIDO)"};
    v.UpdateObject = &us;
    // The caller's own rule for new rows: the next number comes from the table, so with volumes 1
    // to 3 stored it is 4. It does not fill the document's keys; those have to come from the
    // picker.
    v.OnNewRecord = [](db::DataSet& ds) {
        ds.FieldByName("VLCODIGO").SetAsInteger(
            dmGlobal->CarregaNumeroInteiro("coalesce(max(VLCODIGO), 0) + 1", "ACEM14VL", ""));
        ds.FieldByName("VLPESOBRUTO").SetAsFloat(0);
        ds.FieldByName("VLPESOLIQUIDO").SetAsFloat(0);
    };
    QStringList chaves;
    // Puts a loader of this test in the global hook and keeps the one that was there. The
    // replacement notes the keys it received, in order, and opens the query on them.
    auto anterior = std::exchange(ServicosPesquisa().CarregarVolumesDocumento,
                                  [&](const QString& d, const QString& b, const QString& s, const QString& o,
                                      const QString& c) {
                                      chaves = {d, b, s, o, c};
                                      v.SetSQLText("select * from ACEM14VL where MEDOCUMENTO = " + StrToSQL(d) +
                                                   " and MELOCAL = " + StrToSQL(b) + " and MESERIE = " + StrToSQL(s) +
                                                   " and OFCODIGO = " + StrToSQL(o) + " and CLCODIGO = " + StrToSQL(c) +
                                                   " order by VLCODIGO");
                                      v.Open();
                                  });
    // Puts the previous loader back when the test body ends, also when it ends early. It is
    // declared after the query and the key list that the temporary loader captures by reference,
    // so it is destroyed first and the hook no longer refers to them when they go.
    struct Devolve {
        std::function<void(const QString&, const QString&, const QString&, const QString&, const QString&)>& hook;
        decltype(anterior) valor;
        ~Devolve() { hook = std::move(valor); }
    } devolve{ServicosPesquisa().CarregarVolumesDocumento, std::move(anterior)};
    auto conta = [&] { return Linhas("select VLCODIGO from ACEM14VL").size(); };
    ui::ScriptedInteraction it;
    {
        Roteiro r;
        int linhas = 0;
        r.Depois([&](QWidget* w) {
            EXPECT_EQ(Tira(w).titulo, "Volumes do Documento");
            linhas = static_cast<TfmPesquisa*>(w)->DataSet()->RecordCount();
            w->close();
        });
        EXPECT_FALSE(SelecionaVolumesNF(v, "000123", "01", "1", "510", "00001"));
        EXPECT_EQ(linhas, 4) << "the three rows and the new one";
        EXPECT_EQ(chaves, (QStringList{"000123", "01", "1", "510", "00001"}));
        // Opening the window added a row on screen only: four were listed, yet the table still
        // holds three.
        EXPECT_EQ(conta(), 3) << "an untouched new row is not stored";
        // The picker closes the query on its way out, so a caller that wants to read the rows
        // afterwards has to open it again.
        EXPECT_FALSE(v.Active());
    }
    {
        Roteiro r;
        r.Depois([&](QWidget* w) {
            db::DataSet* ds = static_cast<TfmPesquisa*>(w)->DataSet();
            // Typing in one field is enough to turn the new row into one worth storing. The step
            // does not post it; closing the window has to do that.
            ds->FieldByName("VLESPECIE").SetAsString("PALETE");
            w->close();
        });
        SelecionaVolumesNF(v, "000123", "01", "1", "510", "00001");
        // Joins number, document, branch, series, operation and customer into one text: 4, 000123,
        // 01, 1, 510 and 00001 give 400012301151000001. A key left empty or put in the wrong
        // column changes the text.
        EXPECT_EQ(Linhas("select VLCODIGO || MEDOCUMENTO || MELOCAL || MESERIE || OFCODIGO || CLCODIGO from ACEM14VL "
                         "where VLESPECIE = 'PALETE'"),
                  QStringList{"400012301151000001"});
    }
    // The picker needs a new-row rule of its own to fill the keys, yet the caller's rule must
    // still be in place when it returns.
    EXPECT_TRUE(static_cast<bool>(v.OnNewRecord)) << "the dataset keeps its own new-row rule";
}

// The referenced documents: one column per visible field, the key hidden, the type and state pick lists.
// The same on the fiscal documents' own volume rows and loader: only the document's rows, the next number.
TEST_F(JanelasGrade, VolumesDoDocumentoPeloCarregadorDosDocumentos)
{
    for (int i = 1; i <= 3; ++i)
        Executa(QString("insert into ACEM14VL (VLCODIGO, MELOCAL, OFCODIGO, CLCODIGO, MESERIE, MEDOCUMENTO, VLESPECIE) "
                        "values (%1, '01', '510', '00001', '1', '000123', 'CX')")
                    .arg(i));
    // The fourth volume has the same document, series, operation and customer but belongs to
    // branch 02. It must stay out of the list, yet it takes number 4, so the row typed below has
    // to become 5.
    Executa("insert into ACEM14VL (VLCODIGO, MELOCAL, OFCODIGO, CLCODIGO, MESERIE, MEDOCUMENTO) "
            "values (4, '02', '510', '00001', '1', '000123')");
    db::DataSet* v = dm->DataSetPorNome("quVolumeMov");
    ASSERT_NE(v, nullptr);
    // Here the loader registered by the application is used, so the test stops at once when none
    // is in place.
    ASSERT_TRUE(ServicosPesquisa().CarregarVolumesDocumento);
    ui::ScriptedInteraction it;
    Roteiro r;
    int linhas = 0;
    r.Depois([&](QWidget* w) {
        db::DataSet* ds = static_cast<TfmPesquisa*>(w)->DataSet();
        linhas = ds->RecordCount();
        ds->FieldByName("VLESPECIE").SetAsString("PALETE");
        w->close();
    });
    SelecionaVolumesNF(*v, "000123", "01", "1", "510", "00001");
    // Branch 01 has three volumes and the picker adds one. Five would mean that the branch was
    // left out of the loader's filter.
    EXPECT_EQ(linhas, 4) << "the three rows of the branch and the new one";
    // The same joined text as in the previous test, with 5 in front: the numbering runs over the
    // whole table, not per branch or per document.
    EXPECT_EQ(Linhas("select VLCODIGO || MEDOCUMENTO || MELOCAL || MESERIE || OFCODIGO || CLCODIGO from ACEM14VL "
                     "where VLESPECIE = 'PALETE'"),
              QStringList{"500012301151000001"});
}

// The tickets of a fiscal document: the caller's query on the document's five keys.
TEST_F(JanelasGrade, ComandasDoCupomPelasCincoChaves)
{
    // The two tickets share document, series, operation and customer and differ in the branch, so
    // the list is right only if the branch takes part in the filter.
    Executa("insert into ACEM14MECO (MECOCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, OFCODIGO, CLCODIGO, MECOCOMANDA) "
            "values (1, '000123', '1', '01', '510', '00001', 'MESA 4')");
    Executa("insert into ACEM14MECO (MECOCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, OFCODIGO, CLCODIGO, MECOCOMANDA) "
            "values (2, '000123', '1', '02', '510', '00001', 'OUTRA FILIAL')");
    db::Query comandas(&dm->Database1, &dm->IBTransaction1, "quComandas");
    // The query is handed over closed, with its parameters named after the five keys. The picker
    // gives them their values and opens it, so renaming a parameter here breaks the link with the
    // picker.
    comandas.SetSQLText("select * from ACEM14MECO where MEDOCUMENTO = :MEDOCUMENTO and MESERIE = :MESERIE and "
                        "MELOCAL = :MELOCAL and OFCODIGO = :OFCODIGO and CLCODIGO = :CLCODIGO");
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList vistas;
    QString titulo;
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        titulo = f->windowTitle();
        for (f->DataSet()->First(); !f->DataSet()->Eof(); f->DataSet()->Next())
            vistas << f->DataSet()->FieldByName("MECOCOMANDA").AsString();
        w->close();
    });
    // The series comes before the branch here, while SelecionaVolumesNF takes the branch first.
    // Both are short texts, so swapping them compiles and simply finds nothing.
    MontarCadastroComandasECF(comandas, "000123", "1", "01", "510", "00001");
    EXPECT_EQ(titulo, "Entrada de Comandas do Cupom Fiscal -ECF");
    EXPECT_EQ(vistas, QStringList{"MESA 4"});
}

// Checks the register opened without arguments: the hidden key column, the notice in the panel and
// the two pick lists, which are read straight from the columns rather than from the flattened
// text.
TEST_F(JanelasGrade, DocumentosReferenciadosComAsListasDoTipoEDoEstado)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    Retrato visto;
    QStringList estados, tipos;
    r.Depois([&](QWidget* w) {
        visto = Tira(w);
        auto* f = static_cast<TfmPesquisa*>(w);
        for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i) {
            const ui::GridColumn& c = f->dbgdPesquisa->Columns(i);
            // Field names are compared in upper case, so the lists are found whatever case the
            // columns were declared in.
            if (c.FieldName.toUpper() == "DFRUF")
                estados = c.PickList;
            if (c.FieldName.toUpper() == "DFRTIPO")
                tipos = c.PickList;
        }
        w->close();
    });
    MostrarDocumentosReferenciados();
    EXPECT_EQ(visto.tipo, "tpdDocumentosReferenciados");
    EXPECT_EQ(visto.titulo, QString::fromUtf8("Referência de Documentos"));
    // Reading through value(0) yields an empty text when there is no panel, so the check fails
    // with a clear difference instead of stopping the run.
    EXPECT_EQ(visto.paineis.value(0), QString::fromUtf8("Campos obrigatórios estão marcados em azul."));
    ASSERT_FALSE(visto.colunas.isEmpty());
    // Exactly one column starts with the key's name and carries the hidden mark. The pattern
    // leaves the title and width free.
    EXPECT_EQ(visto.colunas.filter(QRegularExpression("^DFRCODIGO .*oculta")).size(), 1);
    EXPECT_EQ(tipos, (QStringList{"1-NF-e", "2-NF", "3-Produtor Rural", "4-CT-e", "5-Cupom Fiscal"}));
    EXPECT_EQ(estados.size(), 27);
    EXPECT_EQ(estados.value(0), "AC");
    EXPECT_EQ(estados.value(26), "TO");
    EXPECT_FALSE(visto.somenteLeitura);
}

// ---------------------------------------------------------------- assistance and contracts

// The order's items: the product's description followed by the item's note, either alone when the other
// is missing; OK hands back the current row's product, sequence and value.
TEST_F(JanelasGrade, EquipamentosSolicitadosDescricaoENota)
{
    // Three items cover the combinations: 1 has a product and no note, 2 has both, and 3 has only
    // a note, because PX is not in the product table. The note of item 2 starts with a space,
    // which is what separates the two parts in "SCANNER A3 COLORIDO".
    for (const char* sql : {
             "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'IMPRESSORA')",
             "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'SCANNER')",
             "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00010', 1, 'P1', 1, 100)",
             "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00010', 2, 'P2', 2, 50)",
             "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('00010', 3, 'PX', 1, 7.5)",
             "insert into AUGC70OB (OBID, OBCODIGO, OBSEQUENCIA, OBTEXTO) values ('V', '00010', 2, ' A3 COLORIDO')",
             "insert into AUGC70OB (OBID, OBCODIGO, OBSEQUENCIA, OBTEXTO) values ('V', '00010', 3, 'SEM CADASTRO')"})
        Executa(sql);
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList descricoes;
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        db::DataSet* ds = f->DataSet();
        for (ds->First(); !ds->Eof(); ds->Next())
            descricoes << ds->FieldByName("DESCRICAO").AsString();
        // Chooses the item whose product is not registered. Getting PX, 3 and 7.5 back shows that
        // the values come from the order's item and do not depend on the product being found.
        ds->Locate("COD", 3);
        // A double click on the grid confirms the current row, the same outcome as OK.
        f->dbgdPesquisaDblClick();
    });
    QString produto;
    int sequencia = 0;
    double valor = 0;
    EXPECT_TRUE(SelecionaAssEquipamentosSolicitados("00010", produto, sequencia, valor));
    EXPECT_EQ(descricoes, (QStringList{"IMPRESSORA", "SCANNER A3 COLORIDO", "SEM CADASTRO"}));
    EXPECT_EQ(produto, "PX");
    EXPECT_EQ(sequencia, 3);
    EXPECT_DOUBLE_EQ(valor, 7.5);
}

// The customer's active contract equipment comes back in the order of the rows, whatever the order they
// were picked in; a blank customer is refused before any window.
TEST_F(JanelasGrade, EquipamentosDoClienteNaOrdemDasLinhas)
{
    // Customer 00001 has three active pieces of equipment on contract 1. Customer 00002 has a
    // single one, with status I, on contract 2, so its list has to open empty.
    for (const char* sql : {"insert into AATC05AC (ACCODIGO, CLCODIGO) values (1, '00001')",
                            "insert into AATC05AC (ACCODIGO, CLCODIGO) values (2, '00002')",
                            "insert into AUGC20EV (EVCODIGO, EVID, EVNSNUMERO, EVMODELO) values (11, 'E', 'NS11', 'M11')",
                            "insert into AUGC20EV (EVCODIGO, EVID, EVNSNUMERO, EVMODELO) values (12, 'E', 'NS12', 'M12')",
                            "insert into AUGC20EV (EVCODIGO, EVID, EVNSNUMERO, EVMODELO) values (13, 'E', 'NS13', 'M13')",
                            "insert into AUGC20EV (EVCODIGO, EVID, EVNSNUMERO, EVMODELO) values (21, 'E', 'NS21', 'M21')",
                            "insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO) values (1, 1, 11, 'A')",
                            "insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO) values (2, 1, 12, 'A')",
                            "insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO) values (3, 1, 13, 'A')",
                            "insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO) values (4, 2, 21, 'I')"})
        Executa(sql);
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList titulo;
    // Two steps are queued and used in the order the windows open: this one for customer 00001,
    // the next for 00002. Only this one notes the title, which is why a single title is expected.
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        titulo << f->windowTitle();
        db::DataSet* ds = f->DataSet();
        QList<db::Bookmark> linhas;
        for (ds->First(); !ds->Eof(); ds->Next())
            linhas << ds->GetBookmark();
        ASSERT_EQ(linhas.size(), 3);
        // Marks the third row, then the first, then the second. The expected result is still 11,
        // 12, 13, so the picker has to walk the rows and not the list of marks.
        for (int i : {2, 0, 1})
            f->dbgdPesquisa->SelectRow(linhas[i], true);
        f->SetModalResult(ui::mrOk);
    });
    r.Depois([&](QWidget* w) {
        EXPECT_TRUE(static_cast<TfmPesquisa*>(w)->DataSet()->IsEmpty()) << "only inactive equipment";
        static_cast<TfmPesquisa*>(w)->SetModalResult(ui::mrOk);
    });
    // Starts with an old entry to show that the picker replaces the caller's list instead of
    // adding to it.
    QStringList escolhidos{"antigo"};
    EXPECT_TRUE(SelecionaAssEquipamentoCliente("00001", escolhidos));
    EXPECT_EQ(titulo, QStringList{QString::fromUtf8("Seleção de Equipamentos")});
    EXPECT_EQ(escolhidos, (QStringList{"11", "12", "13"}));
    // Confirming an empty list returns true and clears the three codes of the previous call, so
    // the caller must look at the list as well as at the result.
    EXPECT_TRUE(SelecionaAssEquipamentoCliente("00002", escolhidos));
    EXPECT_TRUE(escolhidos.isEmpty());
    EXPECT_THROW(SelecionaAssEquipamentoCliente(" ", escolhidos), db::EAbort);
    EXPECT_EQ(it.LastMessage(), QString::fromUtf8("Código do Cliente Inválido"));
    int item = 0;
    // A zero code is refused by the item picker too, with its own message and before any window.
    EXPECT_THROW(SelecionaItemVerificacao(0, item), db::EAbort);
    EXPECT_EQ(it.LastMessage(), QString::fromUtf8("Código do Veículo"));
}

// The meter readings of a contract item: the window over the caller's query; a row left in edit is stored
// when the window closes, and the query is left closed.
TEST_F(JanelasGrade, ContadoresDoContratoGravamALinhaEmEdicao)
{
    // Two readings hang on contract item 7, one on a counter with COID M and one with G. Only the
    // M reading may be listed.
    for (const char* sql : {"insert into AATC05CO (COCODIGO, CODESCRICAO, COID) values (1, 'PB', 'M')",
                            "insert into AATC05CO (COCODIGO, CODESCRICAO, COID) values (2, 'GRUPO', 'G')",
                            "insert into AATC05ACITCO (ACITCOCODIGO, ACITCODIGO, COCODIGO, ACITCOCONTADORTOTAL) values (1, 7, 1, 100)",
                            "insert into AATC05ACITCO (ACITCOCODIGO, ACITCODIGO, COCODIGO, ACITCOCONTADORTOTAL) values (2, 7, 2, 5)"})
        Executa(sql);
    // The query is given without any SQL: the picker sets the text and opens it. The caller
    // contributes the connection and the statement that stores changes.
    db::Query contadores(&dm->Database1, &dm->IBTransaction1, "quContadores");
    db::UpdateSQL us;
    // The row is found by the OLD_ values, those it had when it was read, so the update still hits
    // it if a key field is edited.
    us.ModifySQL = QStringList{"update AATC05ACITCO set ACITCOCONTADORTOTAL = :ACITCOCONTADORTOTAL where ACITCODIGO = "
                               ":OLD_ACITCODIGO and COCODIGO = :OLD_COCODIGO"};
    contadores.UpdateObject = &us;
    ui::ScriptedInteraction it;
    Roteiro r;
    Retrato visto;
    int linhas = 0;
    r.Depois([&](QWidget* w) {
        visto = Tira(w);
        db::DataSet* ds = static_cast<TfmPesquisa*>(w)->DataSet();
        linhas = ds->RecordCount();
        // The row is deliberately left in edit without a Post, so the new total reaches the table
        // only if closing the window posts it.
        ds->Edit();
        ds->FieldByName("ACITCOCONTADORTOTAL").SetAsFloat(250);
        w->close();
    });
    SelecionaContadoresContrato(7, contadores);
    EXPECT_EQ(visto.titulo, "Contadores do Contrato");
    EXPECT_EQ(visto.tipo, "tpdContContrato");
    EXPECT_EQ(linhas, 1) << "meters only";
    EXPECT_FALSE(contadores.Active());
    // Commits what the window stored before the table is read back, keeping the transaction usable
    // for the query that follows.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Linhas("select ACITCOCONTADORTOTAL from AATC05ACITCO where COCODIGO = 1"), QStringList{"250"});
}

// ---------------------------------------------------------------- agenda

TEST_F(JanelasGrade, FeriadosDoMenuGeramDiasEDeixamAAgendaFechada)
{
    ui::ScriptedInteraction it;
    db::DataSet* agenda = dm->DataSetPorNome("quAgenda");
    ASSERT_NE(agenda, nullptr);
    Roteiro r;
    // Starts at a value the agenda does not use here, so a window that never opened would be
    // noticed when the tag is checked.
    int tag = -1;
    r.Depois([&](QWidget* w) {
        tag = agenda->Tag;
        // F9 makes the window ask for two dates, answered by the ones queued before the routine is
        // called. The answers are used in order, start first, so the call has to come after both.
        static_cast<TfmPesquisa*>(w)->ExecutaTecla(Qt::Key_F9, Qt::NoModifier);
        w->close();
    });
    it.AnswerDate(QDate(2026, 3, 1)).AnswerDate(QDate(2026, 3, 3));
    SelecionaAgendaFeriado();   // the main menu's "Feriados"
    EXPECT_EQ(tag, 2);
    // The tag is 2 while the holiday window is open and back to 0 afterwards. The agenda dataset
    // is shared, so a tag left behind would carry this mode into its next use.
    EXPECT_EQ(agenda->Tag, 0);
    EXPECT_FALSE(agenda->Active());
    // From 1 to 3 March only the 1st and the 2nd get a row: the end date is not included. 1 March
    // 2026 is a Sunday, so the weekday number stored is 1 and the text "1 - Domingo" goes into
    // COMPROMISSO.
    EXPECT_EQ(Linhas("select AGID, extract(day from AGDATA), AGDIASEMANA, COMPROMISSO from AUGC3301 order by AGDATA"),
              (QStringList{"F|1|1|1 - Domingo", "F|2|2|2 - Segunda"}));
}

// A code of blanks counts as no code. The abort comes before any window, so no step is queued.
TEST_F(JanelasGrade, AgendaDoVendedorSemCodigoAborta)
{
    ui::ScriptedInteraction it;
    EXPECT_THROW(SelecionaAgendaVendedor(" "), db::EAbort);
    EXPECT_EQ(it.LastMessage(), "Código do Vendedor Inválido");
}

// ---------------------------------------------------------------- prices by quantity

// Several active products with the maker code typed are chosen in the list; none warns and aborts.
TEST_F(JanelasGrade, ProdutoPeloCodigoDoFabricante)
{
    // The first two products leave PRATIVO unset and still count as active; only the third, set to
    // N, must stay out. That makes two matches, enough for the list to be shown.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOFORNECEDOR) values ('A1', 'UM', 'XZ-9')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOFORNECEDOR) values ('A2', 'DOIS', 'XZ-9')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOFORNECEDOR, PRATIVO) values ('A3', 'INATIVO', 'XZ-9', 'N')");
    ui::ScriptedInteraction it;
    db::MemTable t("quAlvo");
    t.AddField("CODIGO", db::FieldType::ftString, 11);
    t.CreateDataSet();
    // The chosen code is written into a field of the current row, so the target needs a row being
    // inserted or edited before the picker is called.
    t.Append();
    Roteiro r;
    int linhas = -1;
    QString titulo;
    r.Depois([&](QWidget* w) {
        // the catalogue's picker: its one grid lists the matches
        auto* f = static_cast<ui::Form*>(w);
        titulo = f->windowTitle();
        db::DataSet* ds = f->findChild<ui::DBGrid*>()->DataSet();
        linhas = ds->RecordCount();
        ds->Locate("CODIGO", "A2");
        f->SetModalResult(ui::mrOk);
    });
    // The code is typed in lower case and stored in upper case, and both matches are found. The
    // result goes into the field passed as the second argument.
    EXPECT_TRUE(SelecionaProdutoCodigoFabricante("xz-9", t.FieldByName("CODIGO")));
    EXPECT_EQ(titulo, QString::fromUtf8("Pesquisa por Código do Fabricante"));
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(t.FieldByName("CODIGO").AsString(), "A2");
    EXPECT_THROW(SelecionaProdutoCodigoFabricante("NAO-HA", t.FieldByName("CODIGO")), db::EAbort);
    EXPECT_EQ(it.LastMessage(), QString::fromUtf8("Código no Fabricante Não Encontrado!"));
    // The failed search left the earlier choice in the field, so an abort does not blank what the
    // user already had.
    EXPECT_EQ(t.FieldByName("CODIGO").AsString(), "A2");
}

TEST_F(JanelasGrade, PrecosPorQuantidade)
{
    // One row with identifier Q and one with C hang on the same product. The sale price window
    // must list the first only.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('PQ', 'PRODUTO Q')");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DADESCRICAO, DAVALOR, DAQUANTIDADE, DADESCONTO, "
            "DACOMISSAO, DAUNIDADEMEDIDA) values ('PQ', 1, 'Q', 'CAIXA 12', 90, 12, 5, 2, 'CX')");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DADESCRICAO, DAVALOR) values ('PQ', 2, 'C', "
            "'CUSTO', 40)");
    ui::ScriptedInteraction it;
    // a code typed in lower case finds the stored product's rows
    Roteiro r;
    int linhas = -1;
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        linhas = f->DataSet()->RecordCount();
        f->SetModalResult(ui::mrOk);
    });
    // Every output starts with a value different from the expected one, so a field the picker
    // forgot to fill is noticed.
    QString descricao = "antes", unidade;
    double valor = 0, quantidade = 0, desconto = 7, comissao = 0;
    EXPECT_TRUE(SelecionaProdutoQuantidade("pq", descricao, valor, quantidade, desconto, comissao, true, unidade));
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(descricao, "CAIXA 12");
    EXPECT_DOUBLE_EQ(valor, 90);
    EXPECT_DOUBLE_EQ(quantidade, 12);
    EXPECT_DOUBLE_EQ(desconto, 5);
    EXPECT_DOUBLE_EQ(comissao, 2);
    EXPECT_EQ(unidade, "CX");
    EXPECT_FALSE(dm->DataSetPorNome("quProdDesc")->Active());
    EXPECT_FALSE(dm->DataSetPorNome("quProdutos")->Active()) << "read-only mode closes the product";
    // closed without choosing: false, the discount 0 and the rest untouched
    r.Depois([](QWidget* w) { w->close(); });
    desconto = 7;
    // The same description, value and quantity variables are reused on purpose: they still hold
    // the choice of the previous window, which must survive a cancel. The discount is the
    // exception and comes back as 0, not 7.
    EXPECT_FALSE(SelecionaProdutoQuantidadeCusto("PQ", descricao, valor, quantidade, desconto, false));
    EXPECT_DOUBLE_EQ(desconto, 0);
    EXPECT_EQ(descricao, "CAIXA 12");
    // no product
    EXPECT_THROW(SelecionaProdutoQuantidade("", descricao, valor, quantidade, desconto, comissao, true, unidade), db::EAbort);
    EXPECT_EQ(it.LastMessage(), "Produto Inválido");
    // A code that is not registered is refused with the same message as an empty one, also in the
    // cost window.
    EXPECT_THROW(SelecionaProdutoQuantidadeCusto("NAOHA", descricao, valor, quantidade, desconto, true), db::EAbort);
    EXPECT_EQ(it.LastMessage(), "Produto Inválido");
}

TEST_F(JanelasGrade, PrecoDoFornecedorUmaLinhaSemJanelaNenhumaZera)
{
    ui::ScriptedInteraction it;
    // The supplier has two rows for the product, but the second carries identifier Q and does not
    // count. That leaves one match, so its values come back at once and no step is queued.
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DACODIGOEMITENTE, DADESCRICAO, DAVALOR, DADESCONTO) "
            "values ('PF', 1, 'F', '00020', 'FARDO', 33, 4)");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DACODIGOEMITENTE, DADESCRICAO, DAVALOR) values "
            "('PF', 2, 'Q', '00020', 'QUANTIDADE', 1)");
    QString descricao;
    double valor = 9, desconto = 9;
    EXPECT_TRUE(SelecionaProdutoDescAlt("PF", "00020", descricao, valor, desconto));
    EXPECT_EQ(descricao, "FARDO");
    EXPECT_DOUBLE_EQ(valor, 33);
    EXPECT_DOUBLE_EQ(desconto, 4);
    descricao = "fica";
    // Without a match the result is false, value and discount are set to 0, and the description
    // keeps its text. A caller that ignores the result would go on with a price of 0.
    EXPECT_FALSE(SelecionaProdutoDescAlt("PF", "00099", descricao, valor, desconto));
    EXPECT_EQ(descricao, "fica");
    EXPECT_DOUBLE_EQ(valor, 0);
    EXPECT_DOUBLE_EQ(desconto, 0);
    EXPECT_THROW(SelecionaProdutoDescAlt("PF", "", descricao, valor, desconto), db::EAbort);
    EXPECT_EQ(it.LastMessage(), "Fornecedor Inválido");
}

// ---------------------------------------------------------------- one customer's contacts

TEST_F(JanelasGrade, ContatosDoClientePorTipo)
{
    // The first three contacts differ in type: C for the buyer, L for delivery and 1 for billing.
    // The fourth has type L and the same code 00001 but is linked to category F, so it must not
    // appear among the customer's delivery places.
    for (const char* sql : {
             "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'PRINCIPAL')",
             "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CLCLIENTEPRINCIPAL) values ('00002', 'AGENCIA', '00001')",
             "insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1, 'COMPRADOR', 'C', 'C', '00001')",
             "insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (2, 'DEPOSITO', 'L', 'C', '00001')",
             "insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (3, 'COBRANCA', '1', 'C', '00001')",
             "insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (4, 'DO FORNECEDOR', 'L', 'F', '00001')"})
        Executa(QString::fromUtf8(sql));
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList vistos;
    // One step serves all four pickers, whatever their columns, because it reads the first field,
    // which holds the code each of them returns. It then goes back to the first row, since the
    // walk leaves the dataset past the end, and confirms by double click.
    const auto escolhe = [&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        for (f->DataSet()->First(); !f->DataSet()->Eof(); f->DataSet()->Next())
            vistos << f->DataSet()->Fields(0).AsString();
        f->DataSet()->First();
        f->dbgdPesquisa->OnDblClick();
    };
    for (int i = 0; i < 4; ++i)
        r.Depois(escolhe);
    int contato = 0;
    EXPECT_TRUE(SelecionaContatoCliente("00001", contato));
    EXPECT_EQ(contato, 1);
    EXPECT_TRUE(SelecionaContatoClienteEntrega("00001", contato));
    EXPECT_EQ(contato, 2);
    EXPECT_TRUE(SelecionaContatoClienteCobranca("00001", contato));
    EXPECT_EQ(contato, 3);
    QString vinculado;
    EXPECT_TRUE(SelecionaClienteVinculado("00001", vinculado));
    EXPECT_EQ(vinculado, "00002");
    // Exactly one row was listed by each picker, in the order of the calls. A contact of another
    // type or category would show up here as an extra code.
    EXPECT_EQ(vistos, (QStringList{"1", "2", "3", "00002"}));
    EXPECT_FALSE(dm->quTmp.Active());
    // a code of blanks: refused where it is trimmed, searched (and nothing found) where it is not
    for (auto* rotina : {&SelecionaContatoClienteEntrega, &SelecionaContatoClienteCobranca}) {
        EXPECT_THROW(rotina("  ", contato), db::EAbort);
        EXPECT_EQ(it.LastMessage(), "Código do Cliente Inválido");
    }
    r.Depois([](QWidget* w) { w->close(); });
    // A marker value: the window opens for the blank code and is closed without choosing, and the
    // caller's variable must keep its 77.
    contato = 77;
    EXPECT_FALSE(SelecionaContatoCliente("  ", contato));
    EXPECT_EQ(contato, 77);
    EXPECT_THROW(SelecionaClienteVinculado("", vinculado), db::EAbort);
}

// ---------------------------------------------------------------- characteristics

TEST_F(JanelasGrade, CaracteristicasDoTipoEscolhido)
{
    ui::ScriptedInteraction it;
    // With -1 the routine asks for the kind, but the table is still empty, so it aborts with a
    // notice before any question.
    EXPECT_THROW(AbreProdutoCaracteristica(-1), db::EAbort);
    EXPECT_EQ(it.LastMessage(), "Você deve inserir primeiro os tipos de caracteristicas");
    // The order numbers put TAMANHO first while the codes put COR first. The buttons checked below
    // follow the codes, so the two orders must differ for that check to mean anything.
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 1)");
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 2)");
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (3, 'TECIDO', 3)");
    Roteiro r;
    QString titulo;
    r.Depois([&](QWidget* w) {
        titulo = w->windowTitle();
        w->close();
    });
    // The answer is queued with the text of the question it belongs to. The button's text starts
    // with the code, and the window then opens on kind 2.
    it.AnswerQuestion("2 - TAMANHO", "Você deseja cadastrar caracteristica de que tipo?");
    AbreProdutoCaracteristica(-1);
    EXPECT_EQ(titulo, "Cadastro de Caracteristicas - TAMANHO");
    ASSERT_FALSE(it.History().empty());
    QStringList botoes;
    for (const ui::Shown& s : it.History())
        if (s.kind == ui::PromptKind::Question)
            botoes = s.buttons;
    EXPECT_EQ(botoes, (QStringList{"1 - COR", "2 - TAMANHO", "3 - TECIDO"}));
    // kind 3 without asking; its new row belongs to it
    it.Clear();
    db::DataSet* caract = dm->DataSetPorNome("QuCaracteristicas");
    ASSERT_NE(caract, nullptr);
    r.Depois([&](QWidget* w) {
        titulo = w->windowTitle();
        // The step fills in the description only. The kind of the new row has to come from the
        // window it is typed in, and the final query expects 3.
        caract->Append();
        caract->FieldByName("CARDESCRICAO").SetAsString("LINHO");
        caract->Post();
        w->close();
    });
    AbreProdutoCaracteristica(3);
    EXPECT_EQ(titulo, "Cadastro de Caracteristicas - TECIDO");
    for (const ui::Shown& s : it.History())
        EXPECT_NE(s.kind, ui::PromptKind::Question);
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Linhas("select TPCODIGO from AUGC11CAR where CARDESCRICAO = 'LINHO'"), QStringList{"3"});
}

TEST_F(JanelasGrade, TiposDeCaracteristicasDoMenu)
{
    ui::ScriptedInteraction it;
    db::DataSet* tipos = dm->DataSetPorNome("QuTipoCaract");
    ASSERT_NE(tipos, nullptr);
    Roteiro r;
    // The first step leaves its new row unposted and the second one lists what the table holds
    // when the window opens again. Seeing COR there shows that the row was stored on closing and
    // read back.
    r.Depois([&](QWidget* w) {
        tipos->Append();
        tipos->FieldByName("TPDESCRICAO").SetAsString("COR");
        w->close();   // the close posts the row
    });
    QStringList listados;
    r.Depois([&](QWidget* w) {
        for (tipos->First(); !tipos->Eof(); tipos->Next())
            listados << tipos->FieldByName("TPDESCRICAO").AsString();
        w->close();
    });
    AbreProdutoTIPOCaracteristica();   // the main menu's item, twice
    AbreProdutoTIPOCaracteristica();
    EXPECT_EQ(listados, QStringList{"COR"});
}

// ---------------------------------------------------------------- sales orders

class PedidosGrade : public JanelasGrade {
protected:
    void SetUp() override
    {
        // The base has to run first: the inserts need the session it opens.
        JanelasGrade::SetUp();
        for (const char* sql : {
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PRIMEIRO')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'SEGUNDO')",
                 "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, OPERACAO) values ('00010', '00001', '00000')",
                 "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values ('00010', 1, 'P1', 1)",
                 "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values ('00010', 2, 'P2', 1)",
                 "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE) values ('00010', 3, 'P1', 1)",
                 "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, OBS) values ('00010', 4, 'P2', 1, "
                 "'COLECAO FECHADA')"})
            Executa(QString::fromUtf8(sql));
    }
};

TEST_F(PedidosGrade, ItensDoPedidoBaseNaOrdemDaLista)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList listados;
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        db::DataSet& ds = *f->DataSet();
        for (ds.First(); !ds.Eof(); ds.Next())
            listados << ds.FieldByName("cod").AsString();
        // marked third, then first
        ds.Last();
        // Marks through the current row. Last stands on item 3, because item 4 is not listed, so
        // the marks are made in the order 3, 1. The expected text is "1,3", which follows the list
        // and not the order of marking.
        f->dbgdPesquisa->SetCurrentRowSelected(true);
        ds.First();
        f->dbgdPesquisa->SetCurrentRowSelected(true);
        f->SetModalResult(ui::mrOk);
    });
    QString itens = "x";
    EXPECT_TRUE(RetornaItemSelecionado("00010", itens));
    EXPECT_EQ(listados, (QStringList{"1", "2", "3"})) << "the closed collection's item never shows";
    EXPECT_EQ(itens, "1,3");
    EXPECT_FALSE(dm->quTmp.Active());
    // confirmed with nothing marked
    r.Depois([](QWidget* w) { static_cast<TfmPesquisa*>(w)->SetModalResult(ui::mrOk); });
    // Confirming with nothing marked returns true and empties the text, so the 1,3 of the earlier
    // choice does not remain.
    EXPECT_TRUE(RetornaItemSelecionado("00010", itens));
    EXPECT_EQ(itens, "");
    EXPECT_THROW(RetornaItemSelecionado("", itens), db::EAbort);
    EXPECT_EQ(it.LastMessage(), "Pedido Inválido!");
}

TEST_F(PedidosGrade, PendentesDoClienteNaoCarregaComNao)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    QString titulo;
    int linhas = 0;
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        titulo = f->windowTitle();
        linhas = f->DataSet()->RecordCount();
        f->dbgdPesquisa->OnDblClick();
    });
    QStringList carregados;
    // Replaces the hook that loads an order with one that only records the number, so the test
    // sees whether a load was asked for without running one.
    ServicosPesquisa().CarregaPedidoVenda = [&](const QString& n) { carregados << n; };
    it.AnswerQuestion("Não", "Deseja Carregar Pedido de Pendência nº 00010?");
    QString nada;
    // Answering no does not make the result false: it only tells that a row was chosen. Whether
    // the order was loaded shows in the recorded list alone.
    EXPECT_TRUE(SelecionaPedidosPendentesCliente(nada, "00001"));
    EXPECT_EQ(titulo, "Pedidos Pendentes do Cliente Código 00001");
    // All four items are listed, including the closed collection one that RetornaItemSelecionado
    // leaves out.
    EXPECT_EQ(linhas, 4);
    EXPECT_TRUE(carregados.isEmpty());
    r.Depois([](QWidget* w) { static_cast<TfmPesquisa*>(w)->dbgdPesquisa->OnDblClick(); });
    it.AnswerQuestion("Sim", "Deseja Carregar Pedido de Pendência nº 00010?");
    EXPECT_TRUE(SelecionaPedidosPendentesCliente(nada, "00001"));
    EXPECT_EQ(carregados, QStringList{"00010"});
    EXPECT_THROW(SelecionaPedidosPendentesCliente(nada, ""), db::EAbort);
    EXPECT_EQ(it.LastMessage(), "Cliente Inválido");
}

// ---------------------------------------------------------------- start-up reminders

TEST_F(JanelasGrade, PedidosParaFaturarSemArquivoDeMinimo)
{
    // The dates are worked out from the day of the run, because the routine compares each order's
    // date with today.
    const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
    const QString ontem = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    // Five orders, one per rule: 00010 is from yesterday with total 0, 00011 from today with 5,
    // and 00012 from today with 0. 00013 has IMPRESSO_NF set to S and 00014 has AUX2 set to 1, and
    // both must stay out although they are from yesterday.
    for (const QString& sql : QStringList{
             "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'ANTIGO')",
             "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'DE HOJE')",
             "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00003', 'ZERADO')",
             "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, VELOCAL, AUX2, VALOR_TOTAL) values "
             "('00010', '00001', '" + ontem + "', '01', '0', 0)",
             "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, VELOCAL, AUX2, VALOR_TOTAL) values "
             "('00011', '00002', '" + hoje + "', '01', '0', 5)",
             "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, VELOCAL, AUX2, VALOR_TOTAL) values "
             "('00012', '00003', '" + hoje + "', '01', '0', 0)",
             "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, VELOCAL, AUX2, VALOR_TOTAL, IMPRESSO_NF) "
             "values ('00013', '00001', '" + ontem + "', '01', '0', 9, 'S')",
             "insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO, VELOCAL, AUX2, VALOR_TOTAL) values "
             "('00014', '00001', '" + ontem + "', '01', '1', 9)"})
        Executa(sql);
    ui::ScriptedInteraction it;
    // Cancels the prompt for the minimum value. The routine then warns but still shows the window,
    // working as if the minimum were 0.
    it.Cancel(ui::PromptKind::Number);
    Roteiro r;
    QStringList pedidos;
    QString titulo;
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        titulo = f->windowTitle();
        for (f->DataSet()->First(); !f->DataSet()->Eof(); f->DataSet()->Next())
            pedidos << f->DataSet()->FieldByName("NUMERO_PEDIDO").AsString();
        w->close();
    });
    VerificaPedidoFaturamentoPorValor("01");
    EXPECT_EQ(it.LastMessage(), "Valor mínimo de faturamento inválido! Verifique o arquivo ACVMNF.INI e tente novamente.");
    EXPECT_FALSE(QFile::exists(Pasta() + "ACVMNF.INI")) << "a cancelled prompt writes nothing";
    EXPECT_EQ(titulo, "Pedidos Liberados Para Faturamento");
    EXPECT_EQ(pedidos, (QStringList{"00010", "00011"})) << "older than today, or a customer's open total above 0";
    EXPECT_FALSE(dm->quAux.Active());
    // the minimum typed is kept; an order of today whose customer's total equals it is left out
    it.Clear();
    // With a minimum of 5, the total of 5 for order 00011 is not above it, so the order drops out.
    // Order 00010 stays because it is from yesterday, whatever its total. The typed value is also
    // written to the file.
    it.AnswerNumber(5);
    pedidos.clear();
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        for (f->DataSet()->First(); !f->DataSet()->Eof(); f->DataSet()->Next())
            pedidos << f->DataSet()->FieldByName("NUMERO_PEDIDO").AsString();
        w->close();
    });
    VerificaPedidoFaturamentoPorValor("01");
    EXPECT_TRUE(QFile::exists(Pasta() + "ACVMNF.INI"));
    EXPECT_EQ(pedidos, QStringList{"00010"});
}

TEST_F(JanelasGrade, ContasDoVendedorSomaOValor)
{
    // Salesperson 00003 is tied to the user SYSDBA through FOUSUARIO, and each of the two
    // salespeople has one open document. Together they let the test tell the name in the title
    // from the rows in the list.
    for (const char* sql : {
             "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOUSUARIO) values ('00003', 'V', 'VENDEDOR TRES', 'SYSDBA')",
             "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00004', 'V', 'OUTRO')",
             "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE')",
             "insert into ACRC5001 (CODIGO_FILIAL, NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, VALOR_DOCUMENTO, "
             "CODIGO_VENDEDOR) values ('01', '000001', '00001', 1, 1000.25, '00003')",
             "insert into ACRC5001 (CODIGO_FILIAL, NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, VALOR_DOCUMENTO, "
             "CODIGO_VENDEDOR) values ('01', '000002', '00001', 1, 20, '00004')"})
        Executa(QString::fromUtf8(sql));
    ui::ScriptedInteraction it;
    Roteiro r;
    QString titulo, total, tipo;
    int linhas = 0;
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        titulo = f->windowTitle();
        total = f->stInformacao->Panels(0).Text();
        tipo = f->NomeTipo;
        linhas = f->DataSet()->RecordCount();
        w->close();
    });
    VerificaVendedorContasReceber("SYSDBA");   // the main window's Ctrl+R; the master user sees every salesperson's   // the master user sees every salesperson's
    // The title names the user's own salesperson, while the list also holds the document of 00004.
    EXPECT_EQ(titulo, "Contas a Receber Aberta/Atraso - Vendedor: VENDEDOR TRES");
    EXPECT_EQ(linhas, 2);
    // The sum is 1000.25 plus 20, so 1020.25, shown with a point for thousands and a comma for
    // decimals. The dataset's rows and the panel must agree.
    EXPECT_EQ(total, "Valor Total: 1.020,25");
    EXPECT_EQ(tipo, "tpdCRVendedorAtrasado");
    // a user without a partner row sees nothing
    VerificaVendedorContasReceber("NINGUEM");
}

} // namespace
