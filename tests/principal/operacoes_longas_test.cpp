// Every long operation a clerk can start, walked from one table: each runs on a fixture that takes several moves of
// the module's progress window, which must be the modal window on top and advance; the stop pressed at its third
// move (the second row done) must leave the database as its row says: the unit rolled back whole, or the rows
// done kept and the rest untouched.
#include "support/BancoModulo.h"
#include "support/CaixaSmtp.h"
#include "support/LinhasFaturamento.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uPreReducaoZ.h"
#include "auxwindows/uProdutoContagemBal.h"
#include "catalogue/uProdutoContagemAcerto.h"
#include "catalogue/uProdutoContagemTotais.h"
#include "core/uJanelasModulo.h"
#include "partners/uFornecedorComissaoCalculo.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "reportcentres/uProdutoRelatorios.h"
#include "core/uEntradasPacotes.h"
#include "core/uSessao.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "messaging/Uemailauto.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/ui/Guard.h"
#include "principal/uBancoDados.h"
#include "sales/uProdutoImportarMovimento.h"
#include "shared/uConfigEmail.h"
#include "shared/uProgresso.h"
#include "followup/uVendasCotado.h"
#include "messaging/Uexportaarquivos.h"
#include "products/uCalculoCusto.h"
#include "sales/dmVendas.h"
#include "sales/uConfiguraImpressao.h"
#include "sales/uVendasEstoque.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextStream>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {

class OperacoesLongas;

// The text import's window of the two import rows, kept from their fixture to their check.
std::unique_ptr<TfmProdutoImportarMovimento>& JanelaImportacao()
{
    static std::unique_ptr<TfmProdutoImportarMovimento> janela;
    return janela;
}

// One long operation: where the clerk starts it, its fixture, the run, what a stop keeps and the check of it.
struct OperacaoLonga {
    const char* nome;                                  // the case's name
    const char* menu;                                  // its menu item and command, as the clerk reaches it
    const char* unidade;                               // "inteira" (rolled back whole) or "feitos" (kept what committed)
    std::function<void(OperacoesLongas&)> prepara;     // rows enough for several moves
    std::function<void(OperacoesLongas&)> executa;     // the command, answered as the clerk would
    std::function<void(OperacoesLongas&)> confere;     // the database after the stop
    int parada = 3;                                    // the move of the progress window that presses its stop
};

class OperacoesLongas : public test::BancoModulo, public ::testing::WithParamInterface<OperacaoLonga> {
public:
    void SetUp() override
    {
        AbreBanco({}, true);
        os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\PausaTentativaItem", 0);
    }
    void TearDown() override
    {
        FechaBanco([this] {
            banco.reset();
            regras.reset();
            delete fmEmailAutomatico;
            delete fmProdutoContagemBalanco;
            delete fmProdutosRelatorios64;
            comissao.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }
    TfmBancoDados& Manutencao()
    {
        if (!banco)
            banco = std::make_unique<TfmBancoDados>();
        return *banco;
    }
    template <class T> static T* W(QWidget* janela, const char* nome)
    {
        return janela ? janela->findChild<T*>(QString::fromLatin1(nome)) : nullptr;
    }
    QString Arquivo(const QString& nome) const { return pasta.filePath(nome); }
    // n documents of branch "01" with one item of 10,00 each, their totals zero and no exit date
    void Documentos(int n)
    {
        for (int d = 1; d <= n; ++d) {
            Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA, "
                            "TOTAL_DOC) values (%1, '1', '00001', '2', '01', current_date, 0)")
                        .arg(d));
            Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                            "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, DATA) values (%1, '1', '00001', '2', '01', 1, 'P1', "
                            "1, 10, current_date)")
                        .arg(d));
        }
    }
    // products 00001..0000n in stock 10, and count 7 (validated) counting each at 3
    void Contagem(int n)
    {
        Empresa("PRCONTAGEM = 'S', SENHAEXCLUSAOBALANCO = null");
        Executa("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, CGSITUACAO, PRCODIGO, CGDATAC1) values (7, 0, '3', '', "
                "'2024-03-01 08:00')");
        for (int p = 1; p <= n; ++p) {
            const QString codigo = QString::number(p).rightJustified(5, '0');
            Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PRCUSTOMEDIO, PCO_VENDA, PCO_CUSTO, "
                    "UNIDADE_MEDIDA) values ('" + codigo + "', 'PRODUTO " + codigo + "', 10, 1, 2, 1, 'UN')");
            Executa(QString("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, PRCODIGO, CGQUANTIDADEC1, CGQUANTIDADEC3, "
                            "CGDATAC1) values (7, %1, '%2', 3, 3, '2024-03-01 10:00')")
                        .arg(p)
                        .arg(codigo));
        }
    }
    // customers 10001..(10000 + n), as a transfer file would bring them
    void Clientes(int n)
    {
        for (int c = 1; c <= n; ++c)
            Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('%1', 'CLIENTE %1')").arg(10000 + c));
    }

    std::unique_ptr<TfmBancoDados> banco;
    std::unique_ptr<TRegrasNotaFiscal> regras;
    std::unique_ptr<test::CaixaSmtp> caixa;
    std::unique_ptr<TCalculoComissao> comissao;
    std::unique_ptr<db::MemTable> totais;
};

// The moves of the progress window at which the centre's reports are stopped, each one a move of the loader's phase
// after some rows were written (the report's own bar moves at every column a loader writes).
constexpr int kParadaConsumo = 6;
constexpr int kParadaOrigem = 12;
constexpr int kParadaInventario = 9;
constexpr int kParada3Niveis = 30;
constexpr int kParadaDiario = 53;
constexpr int kParadaMesAMes = 138;
constexpr int kParadaFabricante = 6;
constexpr int kParadaPedidos = 26;
constexpr int kParadaMetas = 6;
constexpr int kParadaGrupo = 10;

// The product report centre from its menu item: the report chosen in its tree, the period typed, "Pesquisar".
void PesquisaCentroProdutos(const QString& relatorio, int opcao = -1)
{
    AbrirJanelaModulo("TfmProdutosRelatorios64", ModoJanela::PrimeiroUso, "Outros Relatórios");
    ASSERT_NE(fmProdutosRelatorios64, nullptr);
    QWidget* c = fmProdutosRelatorios64;
    QTreeWidget* arvore = OperacoesLongas::W<QTreeWidget>(c, "tvRelatorios");
    QTreeWidgetItem* no = arvore->topLevelItem(0);
    for (const QString& p : relatorio.split(" > ")) {
        QTreeWidgetItem* achado = nullptr;
        for (int i = 0; no && i < no->childCount(); ++i)
            if (no->child(i)->text(0) == p)
                achado = no->child(i);
        no = achado;
    }
    ASSERT_NE(no, nullptr) << relatorio.toStdString();
    arvore->setCurrentItem(no);
    if (opcao >= 0)
        OperacoesLongas::W<QListWidget>(c, "cklsOpcoesRel")->item(opcao)->setCheckState(Qt::Checked);
    OperacoesLongas::W<ui::DateEdit>(c, "deDataDe")->SetText("01/01/24");
    OperacoesLongas::W<ui::DateEdit>(c, "deDataAte")->SetText("31/03/24");
    OperacoesLongas::W<QAbstractButton>(c, "btPesquisar")->click();
}

// n products 101.. each sold once on 15/02/24 for 10,00 × its number by seller V000n to customer 00001
void VendasCentro(OperacoesLongas& t, int n)
{
    t.Empresa("PRSALVARPOSICAO = 'N', PRSALVARDESCCOM = 'N', UGOUTROSRELATORIOS = 'S', UGGERAL = '2'");
    t.Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('00001', '1')");
    t.Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Cliente Um', 'SP')");
    for (int d = 1; d <= n; ++d) {
        const QString produto = QString::number(100 + d);
        t.Executa(QString("insert into AUGC0501 (FCOD, FNOME, FTIPO, OBJETIVO) values ('V000%1', 'VENDEDOR %1', 'V', "
                          "1000)")
                      .arg(d));
        t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, ESTOQUE) values ('" + produto + "', 'PRODUTO " +
                  produto + "', '4', 10)");
        t.Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, "
                          "DATA, VENDEDOR_DOC, TOTAL_DOC) values (%1, '1', '01', '00001', '00001', 'S', '2024-02-15', "
                          "'V000%1', %2)")
                      .arg(d)
                      .arg(10 * d));
        t.Executa(QString("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, "
                          "VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, QUNATIDADEPRODUTO, MEITCFOP, DATA, VENDEDOR) values "
                          "(1, %1, '00001', '1', '00001', '01', '%2', %3, %3, 1, '00001', '2024-02-15', 'V000%1')")
                      .arg(d)
                      .arg(produto)
                      .arg(10 * d));
    }
}

// n more items of 1,00 of product 105 in the first document, for the reports that move every 20 rows
void ItensCentro(OperacoesLongas& t, int n)
{
    t.Executa(QString("execute block as declare i integer = 2; begin while (i <= %1) do begin insert into ACEM14IT "
                      "(SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, CODIGOPRODUTO, VALOR_UNITARIOPRODUTO, "
                      "VALOR_TOTAL_UNIT, QUNATIDADEPRODUTO, MEITCFOP, DATA, VENDEDOR) values (:i, 1, '00001', '1', "
                      "'00001', '01', '105', 1, 1, 1, '00001', '2024-02-15', 'V0001'); i = i + 1; end end")
                  .arg(n + 1));
}

// A report stopped half-way leaves none of its tables filled, so nothing half is printed or exported; the stop
// came at a move of the loader's own phase, the second bar under the report's.
void ConfereCentroParado(OperacoesLongas& t, int parada, const QString& fase)
{
    TfmProdutosRelatorios64* c = fmProdutosRelatorios64;
    ASSERT_NE(c, nullptr);
    for (db::MemTable* tabela : {&c->jvmdHorizontal, &c->jvmdVertical, &c->JvMdFatDiarioComContasReceb,
                                 &c->JvMdFatDiarioComContasRecebTela})
        EXPECT_EQ(tabela->Active() ? tabela->RecordCount() : 0, 0) << tabela->Name.toStdString();
    const QList<ui::ProgressShown>& m = t.tela->Progress();
    ASSERT_GE(m.size(), parada);
    EXPECT_TRUE(m[parada - 1].text.startsWith(fase)) << m[parada - 1].text.toStdString();
    EXPECT_EQ(fmProgresso ? fmProgresso->Niveis() : 0, 2) << "one window, the phase a bar of its own";
    EXPECT_TRUE(t.tela->MessageTexts().isEmpty()) << t.tela->MessageTexts().join("|").toStdString();
}

const OperacaoLonga kOperacoes[] = {
    {"GerarNFTodaSelecao", "Faturamento > Emissão de Nota Fiscal > Gerar NF Toda Seleção", "feitos",
     [](OperacoesLongas& t) {
         t.Empresa(test::EmpresaFaturamento());
         t.Empresa(test::EmpresaReceber());
         for (const QString& l : test::LinhasFaturamento())
             t.Executa(l);
         t.Executa(test::TabelaDuasParcelas());
         t.Executa(test::ProdutoFaturamento("P1"));
         for (const char* p : {"00081", "00082", "00083", "00084", "00085"}) {
             t.Executa(test::PedidoFaturamento(p));
             t.Executa(test::ItemFaturamento(p, 1, "P1", 1, 10.00));
         }
     },
     [](OperacoesLongas& t) {
         t.regras = std::make_unique<TRegrasNotaFiscal>();
         t.regras->edTexto.clear();
         t.regras->bbPesquisarClick();
         t.tela->CancelUnscripted = true;   // the instalments of each invoice are not viewed
         t.tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar nota fiscal de todos pedidos pesquisados?");
         ui::Guard([&] { t.regras->GerarNFTodaSeleo1Click(); });
     },
     [](OperacoesLongas& t) {
         // the invoice under way when the stop came finished whole; the orders not reached stay queued
         EXPECT_EQ(t.Valor("select list(NUMERO_PEDIDO || IMPRESSO_NF, ',') from (select * from AVEC8501 order by "
                           "NUMERO_PEDIDO)").toString(),
                   "00081S,00082S,00083N,00084N,00085N");
         EXPECT_EQ(t.Conta("ACEM1401"), 2);
         EXPECT_EQ(t.Conta("ACEM14IT"), 2);
         EXPECT_EQ(t.Valor("select count(distinct NUMERO_DOCUMENTO) from ACRC5001").toInt(), 2)
             << "each invoice with its receivables";
     },
     4},   // the second order's move: each invoice's stock recompute is a move of the run's window too

    {"MalaDireta", "Outros > Mala Direta Eletrônica > Enviar", "feitos",
     [](OperacoesLongas& t) {
         t.Empresa("EMAIL = 'loja@empresa.com.br', CLCONTATORESTRITO = 'A'");
         for (int c = 1; c <= 5; ++c)
             t.Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('%1', 'CLIENTE %1', "
                               "'c%1@cliente.test')")
                           .arg(QString::number(c).rightJustified(5, '0')));
         t.caixa = std::make_unique<test::CaixaSmtp>();
         ASSERT_GT(t.caixa->Porta(), 0);
         ASSERT_TRUE(t.caixa->GravaConta(email::ArquivoConfigEmail(), "loja@empresa.com.br", "Loja Teste"));
     },
     [](OperacoesLongas& t) {
         pacotes::ShowJanela("Out", "fmEmailAutomatico");
         ASSERT_NE(fmEmailAutomatico, nullptr);
         QWidget* f = fmEmailAutomatico;
         OperacoesLongas::W<QRadioButton>(f, "rbDestino0")->setChecked(true);
         OperacoesLongas::W<QLineEdit>(f, "edCodIni")->setText("'00001','00002','00003','00004','00005'");
         OperacoesLongas::W<QLineEdit>(f, "EdAssunto")->setText("Novidades");
         OperacoesLongas::W<QPlainTextEdit>(f, "meMensagem")->setPlainText("Linha fixa");
         OperacoesLongas::W<QAbstractButton>(f, "btPesquisar")->click();
         t.tela->AnswerQuestion("Sim", "Tem certeza de que deseja enviar email para registros selecionados?");
         OperacoesLongas::W<QAbstractButton>(f, "btEnviar")->click();
     },
     [](OperacoesLongas& t) {
         // the two messages sent stay sent and recorded; the three others are neither sent nor recorded
         EXPECT_EQ(t.caixa->Recebidas().size(), 2);
         EXPECT_EQ(t.Coluna("select COD_CLI from CADCOM order by COD_CLI"), (QStringList{"00001", "00002"}));
         EXPECT_EQ(fmEmailAutomatico->cdsHistorico.RecordCount(), 2);
         EXPECT_EQ(t.tela->LastMessage(), "Envio interrompido pelo usuário. As mensagens restantes não foram "
                                          "enviadas.\rTotal de emails enviados: 2");
     }},

    {"TransferenciaExportar", "Outros > Manutenção dos Dados > Transferência > Exportar", "inteira",
     [](OperacoesLongas& t) { t.Clientes(350); },
     [](OperacoesLongas& t) {
         ui::Guard([&] {
             t.Manutencao().ExportarArquivoTranferencia("AUGC0301", {}, t.Arquivo("clientes.sql"), nullptr);
         });
     },
     [](OperacoesLongas& t) {
         // half a table's script would import as if it were the whole table
         EXPECT_FALSE(QFile::exists(t.Arquivo("clientes.sql")));
         EXPECT_EQ(t.tela->LastMessage(), "Exportação interrompida pelo usuário. O arquivo " + t.Arquivo("clientes.sql") +
                                              " não foi gerado.");
     }},

    {"TransferenciaImportar", "Outros > Manutenção dos Dados > Transferência > Importar", "feitos",
     [](OperacoesLongas& t) {
         QFile f(t.Arquivo("clientes.sql"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
         QTextStream s(&f);
         for (int c = 1; c <= 350; ++c)
             s << QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('%1', 'CLIENTE %1');\n").arg(20000 + c);
     },
     [](OperacoesLongas& t) { t.Manutencao().ExecutarScriptInsertUpdate(t.Arquivo("clientes.sql"), nullptr); },
     [](OperacoesLongas& t) {
         // each row committed as it went: the 200 lines read before the stop are in, the 150 after are not
         EXPECT_EQ(t.Conta("AUGC0301", "where CODIGO_CLIENTE between '20001' and '20350'"), 200);
         EXPECT_EQ(t.Valor("select max(CODIGO_CLIENTE) from AUGC0301").toString(), "20200");
         EXPECT_TRUE(t.tela->LastMessage().startsWith("Importação interrompida pelo usuário na linha 201 de 350."))
             << t.tela->LastMessage().toStdString();
     }},

    {"SincroniaCalculo", "Produtos > Contagem de Estoque > Calcular", "inteira",
     [](OperacoesLongas& t) { t.Contagem(5); },
     [](OperacoesLongas&) { ui::Guard([] { AbreSincroniaContagem(7, false); }); },
     [](OperacoesLongas& t) {
         // reading only: the window does not open and nothing was written
         EXPECT_EQ(fmProdutoContagemBalanco, nullptr);
         EXPECT_EQ(t.Conta("ACEM1401"), 0);
         EXPECT_EQ(t.tela->LastMessage(), "Cálculo da sincronia interrompido pelo usuário. Nenhum balanço foi gerado.");
     }},

    {"SincroniaBalanco", "Produtos > Contagem de Estoque > Calcular > OK", "inteira",
     [](OperacoesLongas& t) {
         t.Contagem(5);
         AbreSincroniaContagem(7, false);   // the list computed before the stop is armed
     },
     [](OperacoesLongas& t) {
         ASSERT_NE(fmProdutoContagemBalanco, nullptr);
         t.tela->AnswerQuestion("Sim", "Tem certeza de que deseja Inserir Balanço dos itens selecionados?");
         OperacoesLongas::W<QAbstractButton>(fmProdutoContagemBalanco, "btOK")->click();
     },
     [](OperacoesLongas& t) {
         // the document, its items, the stocks and the count's state are one unit
         EXPECT_EQ(t.Conta("ACEM1401"), 0);
         EXPECT_EQ(t.Conta("ACEM14IT"), 0);
         EXPECT_EQ(t.Valor("select sum(ESTOQUE) from ACEC1101").toDouble(), 50) << "five products of 10 as they were";
         EXPECT_EQ(t.Valor("select PRCODIGO from ACEM16CG where CGSEQUENCIA = 0").toString(), "")
             << "the count can be synchronised again";
         EXPECT_EQ(t.tela->LastMessage(), "Balanço cancelado pelo usuário.\rNenhum documento foi gravado e o estoque "
                                          "não foi alterado.");
     }},

    {"RevisaoCalculoImpostos", "Outros > Manutenção dos Dados > Revisão de Cálculo", "feitos",
     [](OperacoesLongas& t) { t.Documentos(5); },
     [](OperacoesLongas& t) {
         t.tela->AnswerText("01");
         ui::Guard([&] { t.Manutencao().BitBtn1Click(); });
     },
     [](OperacoesLongas& t) {
         EXPECT_EQ(t.Coluna("select DOCUMENTO from ACEM1401 where TOTAL_DOC = 10 order by DOCUMENTO"),
                   (QStringList{"1", "2"}))
             << "the two documents revised keep their totals, the three others wait for the next run";
         EXPECT_EQ(t.Conta("ACEM1401", "where TOTAL_DOC = 0"), 3);
         EXPECT_TRUE(t.tela->LastMessage().startsWith("Correção interrompida pelo usuário: 2 de 5"))
             << t.tela->LastMessage().toStdString();
     }},

    {"RefazerNumeracaoPedidos", "Outros > Manutenção dos Dados > Refazer Nº Pedidos", "feitos",
     [](OperacoesLongas& t) {
         t.Empresa("PVNUMERO = 'P'");
         for (const char* p : {"00003", "00007", "00010", "00015", "00020"}) {
             t.Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO) values ('%1')").arg(p));
             t.Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD) values ('%1', 1)").arg(p));
         }
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerQuestion("Sim", "refazer a numeração");
         ui::Guard([&] { t.Manutencao().bbRefazerNumeracaoPVClick(); });
     },
     [](OperacoesLongas& t) {
         // each order moved with its items in its own unit: two renumbered, three as they were, none lost
         EXPECT_EQ(t.Coluna("select NUMERO_PEDIDO from AVEC8501 order by 1"),
                   (QStringList{"00001", "00002", "00010", "00015", "00020"}));
         EXPECT_EQ(t.Coluna("select NUMERO_PEDIDO from AVEC85IT order by 1"),
                   (QStringList{"00001", "00002", "00010", "00015", "00020"}));
     }},

    {"DataSaidaDocumentos", "Outros > Manutenção dos Dados > Valida Data_Saida", "feitos",
     [](OperacoesLongas& t) { t.Documentos(5); },
     [](OperacoesLongas& t) { ui::Guard([&] { t.Manutencao().btDataSaidaClick(); }); },
     [](OperacoesLongas& t) {
         // the dates filled before the stop are committed, the three others stay empty
         EXPECT_EQ(t.Coluna("select DOCUMENTO from ACEM1401 where DATA_SAIDA is not null order by DOCUMENTO"),
                   (QStringList{"1", "2"}));
         EXPECT_EQ(t.Conta("ACEM1401", "where DATA_SAIDA is null"), 3);
         EXPECT_TRUE(t.tela->LastMessage().startsWith("Correção interrompida pelo usuário: 2 de 5"));
     }},

    {"AcertoValorColuna", "Outros > Manutenção dos Dados > Acerta Valor > Arredondar", "feitos",
     [](OperacoesLongas& t) {
         for (int p = 1; p <= 5; ++p)
             t.Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('%1', 'PRODUTO', %2)")
                           .arg(QString::number(p).rightJustified(5, '0'))
                           .arg(p + 0.125, 0, 'f', 3));
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerQuestion("Arredondar").AnswerText("ACEC1101").AnswerText("PCO_VENDA");
         ui::Guard([&] { t.Manutencao().bbAcertaValorQQClick(); });
     },
     [](OperacoesLongas& t) {
         // one value per statement, committed: two values rounded to the cent (x,125 → x,13), three as they were
         EXPECT_EQ(t.Conta("ACEC1101", "where PCO_VENDA * 1000 - floor(PCO_VENDA) * 1000 = 130"), 2);
         EXPECT_EQ(t.Conta("ACEC1101", "where PCO_VENDA * 1000 - floor(PCO_VENDA) * 1000 = 125"), 3);
     }},

    {"ReservaProdutos", "Outros > Manutenção dos Dados > Otimizador > Reserva", "feitos",
     [](OperacoesLongas& t) {
         for (int p = 1; p <= 5; ++p)
             t.Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, QTDE_PRODUCAO) values ('%1', 'PRODUTO', 99)")
                           .arg(QString::number(p).rightJustified(5, '0')));
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerText("");
         ui::Guard([&] { t.Manutencao().bbReservaClick(); });
     },
     [](OperacoesLongas& t) {
         // no order reserves them: each product reached holds 0, committed on its own; the three others wait
         EXPECT_EQ(t.Conta("ACEC1101", "where QTDE_PRODUCAO = 0"), 2);
         EXPECT_EQ(t.Conta("ACEC1101", "where QTDE_PRODUCAO = 99"), 3);
         EXPECT_EQ(t.tela->LastMessage(), "Atualização interrompida pelo usuário: 2 de 5 produtos atualizados.\r"
                                          "Execute-a novamente para concluir.");
     },
     4},   // the reading, the count known, then one move per product

    {"RevisaoPosicaoEstoque", "Outros > Manutenção dos Dados > Otimizador > Revisar", "feitos",
     [](OperacoesLongas& t) {
         t.Empresa("PRSALVARPOSICAO = 'N'");
         // a general count of 7 for each product and no movement after it: each position revised is 7
         t.Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA, ENTRADA_SAIDA) "
                   "values (1, 'AC', '00000', '00000', '01', '2024-03-01', 'B')");
         for (int p = 1; p <= 5; ++p) {
             const QString produto = QString::number(p).rightJustified(5, '0');
             t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('" + produto + "', 'PRODUTO', 99)");
             t.Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, "
                               "CODIGOPRODUTO, QUNATIDADEPRODUTO, DATA, HORAMOVIMENTO) values (1, 'AC', '00000', "
                               "'00000', '01', %1, '%2', 7, '2024-03-01', '1899-12-30 10:00:00')")
                           .arg(p)
                           .arg(produto));
         }
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerText("");
         ui::Guard([&] { t.Manutencao().bbRevisarClick(); });
     },
     [](OperacoesLongas& t) {
         EXPECT_EQ(t.Conta("ACEC1101", "where ESTOQUE = 7"), 2) << "the two products revised keep their position";
         EXPECT_EQ(t.Conta("ACEC1101", "where ESTOQUE = 99"), 3);
         EXPECT_EQ(t.tela->LastMessage(), "Atualização interrompida pelo usuário: 2 de 5 produtos atualizados.\r"
                                          "Execute-a novamente para concluir.");
     }},

    {"PreencheSimilares", "Outros > Manutenção dos Dados > Otimizador > Preencher Similar", "feitos",
     [](OperacoesLongas& t) {
         for (int p = 1; p <= 5; ++p)
             t.Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOFORNECEDOR) values ('%1', 'PRODUTO', "
                               "'F%1')")
                           .arg(QString::number(p).rightJustified(5, '0')));
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerQuestion("Sim", "completar produtos");
         ui::Guard([&] { t.Manutencao().btPreencheSimilarClick(); });
     },
     [](OperacoesLongas& t) {
         // each similarity row committed as it was inserted: two products completed, three not reached
         EXPECT_EQ(t.Valor("select count(distinct PRCODIGO) from ACEC11PRPR").toInt(), 2);
         EXPECT_EQ(t.tela->LastMessage(), "Atualização interrompida pelo usuário: 2 de 5 produtos verificados.\r"
                                          "Foram inseridos 2 Produto(s) sem similaridade própria.\rExecute-a novamente "
                                          "para concluir.");
     },
     4},   // the reading, the count known, then one move per product

    {"BalancoAutomatico", "Outros > Manutenção dos Dados > Otimizador > Zerar com Balanço > Atual", "inteira",
     [](OperacoesLongas& t) {
         for (int p = 1; p <= 5; ++p)
             t.Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA) "
                               "values ('%1', 'PRODUTO', 10, 2, 1, 'UN')")
                           .arg(QString::number(p).rightJustified(5, '0')));
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerQuestion("Atual").AnswerText("").AnswerText("01/03/24").AnswerText("").AnswerQuestion("Manter");
         ui::Guard([&] { t.Manutencao().btZerarComBalancoClick(); });
     },
     [](OperacoesLongas& t) {
         // the document, its items and the stocks are one unit: nothing of the count is left
         EXPECT_EQ(t.Conta("ACEM1401"), 0);
         EXPECT_EQ(t.Conta("ACEM14IT"), 0);
         EXPECT_EQ(t.Valor("select sum(ESTOQUE) from ACEC1101").toDouble(), 50) << "five products of 10 as they were";
         EXPECT_EQ(t.tela->LastMessage(), "Balanço cancelado pelo usuário.\rNenhum documento foi gravado e o estoque "
                                          "não foi alterado.");
     }},

    {"BalancoAutomaticoZerar", "Outros > Manutenção dos Dados > Otimizador > Zerar com Balanço > Zerar", "inteira",
     [](OperacoesLongas& t) {
         for (int p = 1; p <= 5; ++p)
             t.Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA) "
                               "values ('%1', 'PRODUTO', 10, 2, 1, 'UN')")
                           .arg(QString::number(p).rightJustified(5, '0')));
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerQuestion("Zerar").AnswerText("");
         t.tela->AnswerQuestion("Sim", "zerar quantidade de estoque").AnswerQuestion("Sim", "Zerar com balanço");
         t.tela->AnswerText("01/03/24").AnswerText("");
         ui::Guard([&] { t.Manutencao().btZerarComBalancoClick(); });
     },
     [](OperacoesLongas& t) {
         // the zeroing count is one unit: no header, no item, every stock as it was
         EXPECT_EQ(t.Conta("ACEM1401"), 0);
         EXPECT_EQ(t.Conta("ACEM14IT"), 0);
         EXPECT_EQ(t.Valor("select sum(ESTOQUE) from ACEC1101").toDouble(), 50);
         EXPECT_EQ(t.tela->LastMessage(), "Balanço cancelado pelo usuário.\rNenhum documento foi gravado e o estoque "
                                          "não foi alterado.");
     }},

    {"BalancoSomaDosLocais", "Outros > Manutenção dos Dados > Otimizador > Bal. Geral p/Local", "inteira",
     [](OperacoesLongas& t) {
         // one location count of 2024-03-01 with five products of 4 each in location 1
         t.Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA) values (1, "
                   "'AC', '00000', '00000', '01', '2024-03-01')");
         for (int p = 1; p <= 5; ++p) {
             const QString produto = QString::number(p).rightJustified(5, '0');
             t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('" + produto + "', 'PRODUTO')");
             t.Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, "
                               "CODIGOPRODUTO, QUNATIDADEPRODUTO, DATA, LECODIGO) values (1, 'AC', '00000', '00000', "
                               "'01', %1, '%2', 4, '2024-03-01', '1')")
                           .arg(p)
                           .arg(produto));
         }
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerQuestion("Sim", "somar as quantidades").AnswerText("01/03/24");
         ui::Guard([&] { t.Manutencao().BitBtn2Click(); });
     },
     [](OperacoesLongas& t) {
         // the general count is one unit: only the location count is left, no header or item of the sum
         EXPECT_EQ(t.Conta("ACEM1401"), 1);
         EXPECT_EQ(t.Conta("ACEM14IT"), 5);
         EXPECT_EQ(t.Conta("ACEM14IT", "where OBSERVACAO_PRODUTO = 'Soma dos Locais'"), 0);
         EXPECT_EQ(t.tela->LastMessage(), "Balanço cancelado pelo usuário.\rNenhum documento foi gravado e o estoque "
                                          "não foi alterado.");
     }},

    {"RecalculoCustoMedio", "Outros > Manutenção dos Dados > Otimizador > Recalcular Custo Médio", "feitos",
     [](OperacoesLongas& t) {
         t.Empresa("I_CE = 'G', PRAVISALOCAL = 'N'");
         t.Executa("insert into AFVC0901 (COD_OP, TIPO_OP, OFPERMITECALCCUSTOMEDIO) values ('00005', '5', 'S')");
         for (int d = 1; d <= 5; ++d) {
             const QString produto = QString::number(d).rightJustified(5, '0');
             t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO) values ('" + produto + "', 'PRODUTO', 0)");
             t.Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA) "
                               "values (%1, '1', '00001', '00005', '01', '2024-03-0%1')")
                           .arg(d));
             // one unit of 10 × d, on its own day so that the replay's order is known
             t.Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, "
                               "CODIGOPRODUTO, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, DATA, BAIXA) values (%1, '1', "
                               "'00001', '00005', '01', 1, '%2', 1, %3, '2024-03-0%1', 'S')")
                           .arg(d)
                           .arg(produto)
                           .arg(10 * d));
         }
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerPeriod(QDate(2024, 3, 1), QDate(2024, 3, 31)).AnswerText("");
         ui::Guard([&] { t.Manutencao().bbRecalculaCustoMedioClick(); });
     },
     [](OperacoesLongas& t) {
         // each item committed as it was replayed: the first two products take their entry's cost (10,00 / 1 and
         // 20,00 / 1), the three later ones keep theirs
         EXPECT_EQ(t.Coluna("select CODIGO || ':' || cast(PCO_CUSTO as numeric(9, 2)) from ACEC1101 order by CODIGO"),
                   (QStringList{"00001:10.00", "00002:20.00", "00003:0.00", "00004:0.00", "00005:0.00"}));
         EXPECT_EQ(t.tela->LastMessage(), "Recálculo do custo médio interrompido pelo usuário: 2 de 5 itens "
                                          "atualizados.\rExecute-o novamente para concluir.");
     }},

    {"LimpezaPedidos", "Outros > Manutenção dos Dados > Limpeza > Pedidos de Vendas > Limpar", "inteira",
     [](OperacoesLongas& t) {
         for (int p = 1; p <= 5; ++p) {
             const QString numero = QString::number(p).rightJustified(5, '0');
             t.Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO) values ('" + numero + "', '2024-03-01')");
             t.Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, DATA_EMISSAO) values ('" + numero + "', 1, "
                       "'2024-03-01')");
         }
     },
     [](OperacoesLongas& t) {
         QWidget* f = &t.Manutencao();
         OperacoesLongas::W<QComboBox>(f, "cbTabela")->setCurrentIndex(0);
         OperacoesLongas::W<QLineEdit>(f, "mdPeriodoInicial")->setText("01/01/24");
         OperacoesLongas::W<QLineEdit>(f, "mdPeriodoFinal")->setText("31/12/24");
         t.tela->AnswerQuestion("Sim");
         ui::Guard([&] { t.Manutencao().btLimparClick(); });
     },
     [](OperacoesLongas& t) {
         // the orders and their items go together or not at all: both deletes undone
         EXPECT_EQ(t.Conta("AVEC8501"), 5);
         EXPECT_EQ(t.Conta("AVEC85IT"), 5);
         EXPECT_EQ(t.tela->LastMessage(), "Limpeza cancelada pelo usuário.\rNenhum registro foi excluído.");
     }},

    {"CentroRelatoriosProdutos", "Produtos > Outros Relatórios > Curva ABC > Por Item > Pesquisar", "inteira",
     [](OperacoesLongas& t) {
         t.Empresa("PRSALVARPOSICAO = 'N', PRSALVARDESCCOM = 'N', UGOUTROSRELATORIOS = 'S', UGGERAL = '2'");
         t.Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('00001', '1')");
         t.Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Cliente Um', 'SP')");
         for (int d = 1; d <= 6; ++d) {
             const QString produto = QString::number(100 + d);
             t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('" + produto + "', 'PRODUTO " + produto + "')");
             t.Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, "
                               "ENTRADA_SAIDA, DATA) values (%1, '1', '01', '00001', '00001', 'S', '2024-02-15')")
                           .arg(d));
             t.Executa(QString("insert into ACEM14IT (SEQUENCIA, DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL, "
                               "CODIGOPRODUTO, VALOR_TOTAL_UNIT, QUNATIDADEPRODUTO, MEITCFOP) values (1, %1, '00001', "
                               "'1', '00001', '01', '%2', %3, 1, '00001')")
                           .arg(d)
                           .arg(produto)
                           .arg(10 * d));
         }
     },
     [](OperacoesLongas&) {
         AbrirJanelaModulo("TfmProdutosRelatorios64", ModoJanela::PrimeiroUso, "Outros Relatórios");
         ASSERT_NE(fmProdutosRelatorios64, nullptr);
         QWidget* c = fmProdutosRelatorios64;
         QTreeWidget* arvore = OperacoesLongas::W<QTreeWidget>(c, "tvRelatorios");
         QTreeWidgetItem* no = arvore->topLevelItem(0);
         for (const QString& p : {QString("Curva ABC"), QString("Por Item")}) {
             QTreeWidgetItem* achado = nullptr;
             for (int i = 0; no && i < no->childCount(); ++i)
                 if (no->child(i)->text(0) == p)
                     achado = no->child(i);
             no = achado;
         }
         ASSERT_NE(no, nullptr);
         arvore->setCurrentItem(no);
         OperacoesLongas::W<ui::DateEdit>(c, "deDataDe")->SetText("01/01/24");
         OperacoesLongas::W<ui::DateEdit>(c, "deDataAte")->SetText("31/03/24");
         OperacoesLongas::W<QAbstractButton>(c, "btPesquisar")->click();
     },
     [](OperacoesLongas&) {
         // a report stopped half-way leaves no half report to print or export
         ui::DBGrid* grade = fmProdutosRelatorios64->Grade();
         db::DataSet* linhas = grade ? grade->DataSet() : nullptr;
         EXPECT_EQ(linhas && linhas->Active() ? linhas->RecordCount() : 0, 0);
     }},

    {"AcertoDaContagem", "Produtos > Contagem de Estoque > Gerar Acerto de Estoque", "inteira",
     [](OperacoesLongas& t) {
         t.Empresa("PRCONTAGEM = 'P', LOCALESTOQUE = 'N', UGESPECIFICOEMPRESA = 0, PRSALVARPOSICAO = 'N', "
                   "PRAPLICACAO = 'C', ULT_NF = null");
         t.Executa("update or insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (101, '0', 'ENTRADA ACERTO') "
                   "matching (COD_OP)");
         t.Executa("update or insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (501, '1', 'SAIDA ACERTO') "
                   "matching (COD_OP)");
         t.Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
         t.Executa("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values (1, 1, "
                   "'2025-03-10 10:00:00', 1, 'F')");
         for (int p = 1; p <= 5; ++p) {
             t.Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PRATIVO, COM_FAB_S_FS, QTDE_PRODUCAO, "
                               "UNIDADE_MEDIDA, ESTOQUE, PRCUSTOMEDIO, PCO_VENDA) values ('P%1', 'PRODUTO %1', 'S', "
                               "'1', 0, 'UN', 10, 1, 2)")
                           .arg(p));
             // odd products counted one more, even ones one less: both documents are written
             t.Executa(QString("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, "
                               "DIFERENCA) values (%1, 1, 'P%2', 0, 0, %3)")
                           .arg(100 + p)
                           .arg(p)
                           .arg(p % 2 ? 1 : -1));
         }
         dmOut->CarregarContagem(1);
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerQuestion("Sim");
         ui::Guard([] { AcertarContagem({1, 1, "101", "501"}); });
     },
     [](OperacoesLongas& t) {
         // documents, items, stocks and statuses are one unit: the count stays finished and can be adjusted again
         EXPECT_EQ(t.Conta("ACEM1401", "where SERIE_DOC = 'A'"), 0);
         EXPECT_EQ(t.Conta("ACEM14IT", "where SERIE = 'A'"), 0);
         EXPECT_EQ(t.Valor("select sum(ESTOQUE) from ACEC1101").toDouble(), 50);
         EXPECT_EQ(t.Valor("select (select CTDTSTATUS from ACEM16CTDT where CTDTCODIGO = 1) || (select CTSTATUS "
                           "from ACEM16CT where CTCODIGO = 1) from RDB$DATABASE").toString(), "FA");
     }},

    {"CalculoComissoes", "Fornecedores > Controle de Comissões > Pesquisar", "feitos",
     [](OperacoesLongas& t) {
         t.Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('101', '1')");
         t.Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('C0001', 'CLIENTE UM')");
         t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COMISSAO, COM_FAB_S_FS) values ('P1', 'PRODUTO P1', 0, '0')");
         t.Executa("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVDESCRICAO, CVMONTIPO, CVMONPERCENTUAL, CVALIQUOTA, "
                   "CVPAGAMENTO, CVSERVICO, CVSERVICOCOM, CVVARTIPO, CVALIQUOTAMANUAL) values (1, 0, 'REGRA 1', 'V', 100, "
                   "'V', 'V', 'N', 0, 'D', 'N')");
         int n = 0;
         for (const char* nome : {"ANA", "BIA", "CAIO"}) {
             ++n;
             t.Executa(QString("insert into AUGC0501 (FCOD, FNOME, FTIPO, CVCODIGO, FCOMISSAO) values ('V000%1', '%2', "
                               "'V', 1, 10)")
                           .arg(n)
                           .arg(nome));
             t.Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                               "VENDEDOR_DOC, TOTAL_DOC) values ('%1', '1', '01', 'C0001', '101', '03/10/2026', "
                               "'V000%1', 100)")
                           .arg(n));
             t.Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, "
                               "CODIGOPRODUTO, DATA, QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, UGINSERIDO) values ('%1', "
                               "'C0001', '101', '1', 1, '01', 'P1', '03/10/2026', 1, 100, "
                               "cast('03/10/2026' as timestamp) + 1 / 86400.0)")
                           .arg(n));
         }
         t.comissao = std::make_unique<TCalculoComissao>(*t.dm);
         t.comissao->filtros.dataInicial = QDate(2026, 3, 1);
         t.comissao->filtros.dataFinal = QDate(2026, 3, 31);
     },
     [](OperacoesLongas& t) { ui::Guard([&] { t.comissao->CalcularComissao(); }); },
     [](OperacoesLongas& t) {
         // each seller's items are committed as they are written: ANA and BIA calculated, CAIO not reached
         EXPECT_EQ(t.comissao->cdsComissao.RecordCount(), 2);
         EXPECT_EQ(t.Coluna("select DOCUMENTO from ACEM14IT where coalesce(COMISSAO, 0) > 0 order by DOCUMENTO"),
                   (QStringList{"1", "2"}));
         EXPECT_EQ(t.tela->LastMessage(), "Cálculo das comissões interrompido pelo usuário: 2 de 3 vendedores "
                                          "calculados.");
     },
     5},   // the search and its step, the calculation shown, then one move per seller

    {"GravarReducoesZ", "Faturamento > Outras Opções > Conferência Redução Z > Gravar Redução", "feitos",
     [](OperacoesLongas& t) {
         t.Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('05929', '1', 'CUPOM')");
         QFile f(t.Arquivo("MorCfgCf.xml"));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         QTextStream(&f) << "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><ROWDATA>"
                            "<ROW CFOpCodigo=\"05929\" CFClCodigo=\"00009\" CFFilial=\"01\" CFCaixa=\"01\"/>"
                            "</ROWDATA></DATAPACKET>";
         f.close();
         // five days of 2024-03, each with one coupon of 10,00 that matches its reduction
         QStringList linhas;
         for (int d = 11; d <= 15; ++d) {
             t.Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                               "TOTAL_DOC) values (%1, '03', '01', '00009', '05929', '2024-03-%1', 10)")
                           .arg(d));
             linhas << "|C405|" + QString::number(d) + "032024|1|" + QString::number(d) + "|100|1000,00|10,00|";
         }
         ImportaReducoesZ(LeLinhasEFD(linhas));
         ASSERT_EQ(t.Conta("ACEM14RZTM"), 5);
     },
     [](OperacoesLongas&) { ui::Guard([] { GravaReducoesZ(QDate(2024, 3, 1), QDate(2024, 3, 31)); }); },
     [](OperacoesLongas& t) {
         // each day written whole in its own unit: the first two are documents, the three others stay staged
         EXPECT_EQ(t.Coluna("select extract(day from DATA) from ACEM1401 where SERIE_DOC = 'RZ' order by DATA"),
                   (QStringList{"11", "12"}));
         EXPECT_EQ(t.Conta("ACEM14RZ"), 2);
         EXPECT_EQ(t.Conta("ACEM14RZTM"), 3);
         EXPECT_EQ(t.tela->LastMessage(), "Gravação interrompida pelo usuário: 2 de 5 dias verificados.\rOs demais "
                                          "dias continuam na importação; execute-a novamente para concluir.");
     }},

    {"TotaisDaContagem", "Produtos > Cadastros > Contagem de Estoque > Visualizar", "inteira",
     [](OperacoesLongas& t) {
         t.Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
         t.Executa("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) values (1, 1, "
                   "'2025-03-10 10:00:00', 1, 'F')");
         for (int p = 1; p <= 5; ++p)
             t.Executa(QString("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, "
                               "DIFERENCA) values (%1, 1, 'P%1', 4, 3, 1)")
                           .arg(p));
     },
     [](OperacoesLongas& t) {
         t.totais = std::make_unique<db::MemTable>("jvmdContIT");
         EXPECT_FALSE(CalcularContagemBalanco(1, 1, *t.totais));
     },
     [](OperacoesLongas& t) {
         // reading only: no totals row, so the count print has nothing to print from half the items
         EXPECT_EQ(t.totais->Active() ? t.totais->RecordCount() : 0, 0);
         EXPECT_EQ(t.tela->LastMessage(), "Cálculo dos totais interrompido pelo usuário. Nenhum total foi calculado.");
     }},

    {"CentroPorCodigoConsumo", "Produtos > Outros Relatórios > Por Código (Consumo) > Pesquisar", "inteira",
     [](OperacoesLongas& t) { VendasCentro(t, 5); },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Por Código (Consumo)"); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParadaConsumo, "Aguarde. Consultando Dados do Relatório"); },
     kParadaConsumo},

    {"CentroPorOrigem", "Produtos > Outros Relatórios > Por Origem > Pesquisar", "inteira",
     [](OperacoesLongas& t) { VendasCentro(t, 5); },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Por Origem"); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParadaOrigem, "Aguarde. Consultando Dados do Relatório"); },
     kParadaOrigem},

    {"CentroAnaliseInventario", "Produtos > Outros Relatórios > Análise de Inventário > Pesquisar", "inteira",
     [](OperacoesLongas& t) {
         VendasCentro(t, 5);
         // each product's inventory at the ends of the period's first and last months, at the same average
         for (int d = 1; d <= 5; ++d)
             for (const char* data : {"2024-01-31", "2024-03-31"})
                 t.Executa(QString("insert into ACEC11BL (BLLOCAL, BLCODIGOPRODUTO, BLDATA, LECODIGO, BLPRECOMEDIO) "
                                   "values ('01', '%1', '%2', '1', 2)")
                               .arg(100 + d)
                               .arg(data));
     },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Análise de Inventário"); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParadaInventario, "Análisando item"); },
     kParadaInventario},

    {"CentroCurvaEm3Niveis", "Produtos > Outros Relatórios > Curva ABC > Em 3 Níveis > Pesquisar", "inteira",
     [](OperacoesLongas& t) { VendasCentro(t, 5); },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Curva ABC > Em 3 Níveis"); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParada3Niveis, "Aguarde. Consultando Dados do Relatório"); },
     kParada3Niveis},

    {"CentroDiarioContasReceber", "Produtos > Outros Relatórios > Faturamento > Diário com Contas a Receber > Pesquisar",
     "inteira",
     [](OperacoesLongas& t) {
         VendasCentro(t, 5);
         ItensCentro(t, 40);
     },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Faturamento > Diário com Contas a Receber"); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParadaDiario, "Calculando Cs. Fin."); },
     kParadaDiario},

    {"CentroMesAMes", "Produtos > Outros Relatórios > Faturamento > Mês a Mês > Pesquisar", "inteira",
     [](OperacoesLongas& t) {
         VendasCentro(t, 5);
         ItensCentro(t, 40);
     },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Faturamento > Mês a Mês", 0); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParadaMesAMes, "Aguarde. Ordenando Dados do Relatório"); },
     kParadaMesAMes},

    {"CentroPorFabricante", "Produtos > Outros Relatórios > Faturamento > Por Fabricante > Pesquisar", "inteira",
     [](OperacoesLongas& t) { VendasCentro(t, 5); },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Faturamento > Por Fabricante"); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParadaFabricante, "Aguarde. Consultando Dados do Relatório"); },
     kParadaFabricante},

    {"CentroPedidosPorVendedor", "Produtos > Outros Relatórios > Pedidos > Por Vendedor > Pesquisar", "inteira",
     [](OperacoesLongas& t) {
         VendasCentro(t, 0);
         t.Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('V0001', 'ANA', 'V')");
         for (int p = 1; p <= 5; ++p) {
             const QString pedido = QString::number(p).rightJustified(5, '0');
             t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('" + QString::number(100 + p) +
                       "', 'PRODUTO')");
             t.Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, CODIGO_VENDEDOR) values ('" +
                       pedido + "', '2024-02-15', '00001', 'V0001')");
             t.Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                               "('%1', 1, '%2', 1, 10, 10)")
                           .arg(pedido)
                           .arg(100 + p));
         }
     },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Pedidos > Por Vendedor"); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParadaPedidos, "Aguarde. Consultando Dados do Relatório [registro"); },
     kParadaPedidos},

    {"CentroMetas", "Produtos > Outros Relatórios > Relatório de Metas > Pesquisar", "inteira",
     [](OperacoesLongas& t) { VendasCentro(t, 5); },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Relatório de Metas"); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParadaMetas, "Aguarde. Consultando Dados do Relatório"); },
     kParadaMetas},

    {"CentroPorCodigoTotalGrupo", "Produtos > Outros Relatórios > Por Código Total Grupo > Pesquisar", "inteira",
     [](OperacoesLongas& t) { VendasCentro(t, 5); },
     [](OperacoesLongas&) { PesquisaCentroProdutos("Por Código Total Grupo"); },
     [](OperacoesLongas& t) { ConfereCentroParado(t, kParadaGrupo, "Aguarde. Consultando Dados do Relatório"); },
     kParadaGrupo},

    {"ImportacaoTextoLeitura", "Pedido de Venda > Importar > 5)Texto > &Abrir Arquivo", "inteira",
     [](OperacoesLongas& t) {
         t.Executa("delete from AUGC11IP where IPIDENTIFICADOR = 11");
         t.Executa("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, IPCAMPOTAMANHO, "
                   "IPDIVIDIR) values (90001, 11, 'CodigoItem', 1, 4, 0)");
         t.Executa("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, IPCAMPOTAMANHO, "
                   "IPDIVIDIR) values (90002, 11, 'Quantidade', 5, 3, 0)");
         t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA) values ('P1', 'PRODUTO P1', "
                   "'UN', 2)");
         QStringList linhas;
         for (int i = 1; i <= 8; ++i)
             linhas << "P1  " + QString::number(i).rightJustified(3);
         ASSERT_TRUE(GravarLinhasArquivo(t.Arquivo("pedido.txt"), linhas));
         JanelaImportacao() = std::make_unique<TfmProdutoImportarMovimento>("PEDIDOVENDA");
     },
     [](OperacoesLongas& t) { ui::Guard([&] { JanelaImportacao()->AbrirMovimentoTexto(t.Arquivo("pedido.txt")); }); },
     [](OperacoesLongas& t) {
         // part of a file would import as if it were the whole: the grid holds none of its lines
         EXPECT_TRUE(JanelaImportacao()->cdsArquivo.IsEmpty());
         EXPECT_EQ(t.tela->LastMessage(), "Leitura do arquivo cancelada. Nenhum registro foi carregado.");
         JanelaImportacao().reset();
     }},

    {"ImportacaoTextoDocumento", "Documento de Estoque > Importar > Importar &Registros", "inteira",
     [](OperacoesLongas& t) {
         t.Executa("delete from AUGC11IP where IPIDENTIFICADOR = 4");
         t.Executa("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, IPCAMPOTAMANHO, "
                   "IPDIVIDIR) values (90003, 4, 'CodigoItem', 1, 4, 0)");
         t.Executa("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPHORIZONTAL, IPCAMPOTAMANHO, "
                   "IPDIVIDIR) values (90004, 4, 'Quantidade', 5, 5, 0)");
         t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA, PCO_VENDA, ESTOQUE) values ('P1', "
                   "'PRODUTO P1', 'UN', 2, 100)");
         t.Executa("update or insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '5', 'ENTRADA') "
                   "matching (COD_OP)");
         t.Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, HORA_SAIDA) "
                   "values (321, 'E1', '01', '00001', 5, '2026-03-10', '10:15')");
         dmFiscal()->CarregarDocumento("321", "00001", "E1", "5", "01");
         QStringList linhas;
         for (int i = 1; i <= 8; ++i)
             linhas << "P1  " + QString::number(i).rightJustified(5);
         ASSERT_TRUE(GravarLinhasArquivo(t.Arquivo("entrada.txt"), linhas));
         JanelaImportacao() = std::make_unique<TfmProdutoImportarMovimento>("ENTRADA");
         JanelaImportacao()->AbrirMovimentoTexto(t.Arquivo("entrada.txt"));
         t.tela->Clear();   // the reading's own moves
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerQuestion("Sim", "Tem certeza de que deseja importar itens?");
         ui::Guard([&] { JanelaImportacao()->ImportarRegistroMovimento(); });
     },
     [](OperacoesLongas& t) {
         // the items, their stock and the document's weights are one unit: the document is left as it was
         EXPECT_EQ(t.Conta("ACEM14IT", "where DOCUMENTO = 321"), 0);
         EXPECT_EQ(t.Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 100);
         EXPECT_EQ(t.Valor("select coalesce(PESO_LIQ, 0) from ACEM1401 where DOCUMENTO = 321").toDouble(), 0);
         EXPECT_EQ(t.tela->LastMessage(), "Importação cancelada. Nenhum item do arquivo foi gravado no documento.");
         JanelaImportacao().reset();
     }},

    {"AtualizaEstoquePedido", "Faturamento > Pedido Vendas && Orçamento > Pesquisa > Atualizar Estoque", "inteira",
     [](OperacoesLongas& t) {
         t.Empresa("CLAPENASPERMITIDO = 'N', NFCONFEREESTOQUE = 'N', PVBAIXARIMPRIMIR = 'N', UGLETRAPV = null, "
                   "UGLETRA = null, PVSERIE = null, I_CR = 'N', PVCONTACOMISSAO = 'N', CRSALVASIMULA = 'N', "
                   "I_PEDIDOS = 'N', PVQUANTIDADE = 'N', PVPARCIALUNICO = 'N', SENHAATUALIZAPV = null");
         t.Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
         t.Executa("update or insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, OFCREDITO) values (1, '2', 'VENDA', "
                   "'N') matching (COD_OP)");
         t.Executa("update or insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30 DIAS', 'D') "
                   "matching (CODIGO)");
         t.Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                   "DATA_EMISSAO, VALOR_TOTAL) values ('00042', '01', '0', '00001', '1', '01', current_date, 50)");
         for (int p = 1; p <= 5; ++p) {
             t.Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, ESTOQUE) values "
                               "('P%1', 'PRODUTO P%1', 10, 'UN', 10)")
                           .arg(p));
             t.Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                               "('00042', %1, 'P%1', 1, 10, 10)")
                           .arg(p));
         }
     },
     [](OperacoesLongas& t) {
         t.tela->AnswerQuestion("Sim", "Você deseja atualizar o seu estoque?");
         ui::Guard([] { Estoque("00042", OpcoesDaChamada(ChamadaEstoque::Pesquisa)); });
     },
     [](OperacoesLongas& t) {
         // the document, its items, the stocks and the order's marks are one unit: nothing of it is left
         EXPECT_EQ(t.Conta("ACEM1401"), 0);
         EXPECT_EQ(t.Conta("ACEM14IT"), 0);
         EXPECT_EQ(t.Valor("select sum(ESTOQUE) from ACEC1101 where CODIGO starting with 'P'").toDouble(), 50);
         EXPECT_TRUE(t.Valor("select MEDOCUMENTOATUALIZADO from AVEC8501 where NUMERO_PEDIDO = '00042'").isNull());
         EXPECT_EQ(t.Conta("AVEC85IT", "where VEITENTREGADOCUMENTO is not null"), 0);
         EXPECT_EQ(t.tela->LastMessage(), "Não foi possível atualizar pedido de venda. Causa do Erro: \rAtualização "
                                          "interrompida pelo usuário. Nenhum documento foi gravado e o estoque não foi "
                                          "alterado.");
     }},

    {"ImportaScriptImpressao", "Outros > Configurações de Impressão > Configurar Pedido de Venda Personalizado > "
                               "Script > Importar", "inteira",
     [](OperacoesLongas& t) {
         for (int c = 1; c <= 5; ++c)
             t.Executa(QString("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME, "
                               "IPCAMPOTAMANHO, IPFONTE, IPFONTETAMANHO, IPFONTECOR, IPFONTENEGRITO, IPFONTEITALICO, "
                               "IPFONTESUBLINHADO, IPHORIZONTAL, IPVERTICAL, IPASSUMETEXTO, IPCAMPOFISICO, IPTABELA) "
                               "values (%1, 9001, 'qrteCampo%1', 'Campo %1', 12.5, 'Arial', 8, 'clBlack', 'N', 'N', "
                               "'N', 10, 5, 'N', '', '')")
                           .arg(90000 + c));
     },
     [](OperacoesLongas& t) {
         // the script as the layout exports it, then every size changed on screen before it is imported back
         CarregaConfiguracao(9001);
         const QStringList linhas = ScriptConfiguracao(dmConfImp()->quConfImp);
         ASSERT_EQ(linhas.size(), 5);
         dmConfImp()->quConfImp.Close();
         t.Executa("update AUGC11IP set IPCAMPOTAMANHO = 3 where IPIDENTIFICADOR = 9001");
         ui::Guard([&] { AplicaScriptConfiguracao(linhas); });
     },
     [](OperacoesLongas& t) {
         // a script may move rows of any layout: applied whole or not at all, here the three lines read are undone
         EXPECT_EQ(t.Conta("AUGC11IP", "where IPIDENTIFICADOR = 9001 and IPCAMPOTAMANHO = 3"), 5);
         EXPECT_EQ(t.tela->LastMessage(), "Importação interrompida pelo usuário. Nenhuma linha da configuração foi "
                                          "alterada.");
     }},

    {"RevisaoItensPedido", "Faturamento > Pedido Vendas && Orçamento > Condição Tributária (revisão dos itens)",
     "feitos",
     [](OperacoesLongas& t) {
         t.Empresa("CLAPENASPERMITIDO = 'N'");
         t.Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, RAMO) values ('00001', 'Ana', 'SP', '010')");
         // no credit check: the revision's items are stored on their own rules alone
         t.Executa("update or insert into AFVC0901 (COD_OP, TIPO_OP, OFCREDITO) values (1, '2', 'N') matching "
                   "(COD_OP)");
         t.Executa("update or insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS') matching (CODIGO)");
         t.Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, UNIDADE_MEDIDA, PERCENTUAL_ICMS) values ('P1', "
                   "'Produto P1', 10, 'UN', 18)");
         t.Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                   "DATA_EMISSAO) values ('00042', '01', '0', '00001', '1', '01', current_date)");
         for (int i = 1; i <= 5; ++i)
             t.Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, ICMS) "
                               "values ('00042', %1, 'P1', 1, 10, 10, 0)")
                           .arg(i));
         dmVendas()->CarregaPedidoVenda("00042");
     },
     [](OperacoesLongas&) { ui::Guard([] { dmVendas()->PVLacoGravacaoItem(); }); },
     [](OperacoesLongas& t) {
         // each item revised is stored whole with the product's ICMS; the three not reached keep theirs
         EXPECT_EQ(t.Coluna("select COD from AVEC85IT where NUMERO_PEDIDO = '00042' and ICMS = 18 order by COD"),
                   (QStringList{"1", "2"}));
         EXPECT_EQ(t.Conta("AVEC85IT", "where NUMERO_PEDIDO = '00042' and ICMS = 0"), 3);
         // the order's ICMS sums the items as stored: 2 × 10,00 × 18 %
         EXPECT_DOUBLE_EQ(dmVendas()->quVenda.FieldByName("VALOR_ICMS").AsFloat(), 3.6);
         EXPECT_EQ(t.tela->LastMessage(), "Revisão dos itens interrompida pelo usuário: 2 de 5 itens revisados.\rOs "
                                          "demais itens mantêm os valores anteriores.");
     }},

    {"ExportacaoPhoenix", "Faturamento > Outros > Exporta Arquivos > Phoenix > Gerar Arquivos", "inteira",
     [](OperacoesLongas& t) {
         t.Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_BANCO, XCCTACONTABILEXTERNA) values ('000010', "
                   "'Banco Um', 'S', '3456789012')");
         t.Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_BANCO, XCCTACONTABILEXTERNA) values ('000020', "
                   "'Caixa', 'N', '12')");
         for (int m = 1; m <= 5; ++m)
             t.Executa(QString("insert into ACXM9201 (CONTA, CONTROLE, CODIGO_BANCO, VALOR_SAIDA, VALOR_ENTRADA, "
                               "DATA_MVTO, XMCONTABILIZA, NUMERO_DOCUMENTO, HISTORICO, LOCAL) values ('000010', %1, "
                               "'000020', %1, 0, '2026-03-0%1', 'S', '%1', 'X', '01')")
                           .arg(m));
     },
     [](OperacoesLongas&) {
         pacotes::ShowJanela("Out", "fmExportaArquivos");
         ASSERT_NE(fmExportaArquivos, nullptr);
         QWidget* f = fmExportaArquivos;
         OperacoesLongas::W<ui::DateEdit>(f, "mdEXPCTBDataINI")->SetDate(QDate(2026, 3, 1));
         OperacoesLongas::W<ui::DateEdit>(f, "mdEXPCTBDataFIN")->SetDate(QDate(2026, 3, 31));
         OperacoesLongas::W<QAbstractButton>(f, "btGerarArquivos")->click();
     },
     [](OperacoesLongas& t) {
         // the movement file stopped is not written (half the movements would read as all) and the generation ends
         // there; the files written before it stay
         const QString pasta = QDir(sCaminhoSistema).filePath("exportacao_Phoenix") + "/";
         EXPECT_TRUE(QFile::exists(pasta + "Empresas.txt"));
         EXPECT_TRUE(QFile::exists(pasta + "01.S26"));
         EXPECT_FALSE(QFile::exists(pasta + "01.PREV26"));
         EXPECT_FALSE(QFile::exists(pasta + "01.M26"));
         EXPECT_EQ(t.tela->LastMessage(),
                   "Exportação interrompida pelo usuário. O arquivo " + pasta + "01.PREV26 não foi gerado.");
         delete fmExportaArquivos;
     }},

    {"ProdutosCotados", "Faturamento > Outros > Justificar Cotações > Curva ABC > Imprimir", "inteira",
     [](OperacoesLongas& t) {
         t.Empresa("PVITEMCOTADO = 'N'");
         t.Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
         for (int i = 1; i <= 5; ++i)
             t.Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P%1', 'PRODUTO P%1')").arg(i));
         for (int i = 1; i <= 5; ++i)
             t.Executa(QString("insert into AVEC85LX (CODIGO, COD, NUMERO_PEDIDO, LXID, DATA_EMISSAO, QUANTIDADE, VALOR, "
                               "TOTAL_UNIT, FOCODIGOVENDEDOR, CLCODIGO, OPERADOR) values ('P%1', %1, '000021', 'C', "
                               "'2024-03-05', %2, 1, %2, '00010', '00001', 'ANA')")
                           .arg(i)
                           .arg(10 * i));
     },
     [](OperacoesLongas&) {
         pacotes::ShowJanela("Out", "fmVendasCotado");
         ASSERT_NE(fmVendasCotado, nullptr);
         QWidget* f = fmVendasCotado;
         OperacoesLongas::W<QLabel>(f, "laVendedor")->setText("Todos Vendedores");
         OperacoesLongas::W<QComboBox>(f, "cbJustificativa")->setCurrentText("Todos");
         OperacoesLongas::W<QCheckBox>(f, "ckCurvaAbc")->setChecked(true);
         OperacoesLongas::W<QAbstractButton>(f, "bbImprimir")->click();
     },
     [](OperacoesLongas& t) {
         // the curve stopped at its third row: no row to show and nothing printed
         EXPECT_EQ(fmVendasCotado->cdsProdutoCotado.RecordCount(), 0);
         EXPECT_FALSE(fmVendasCotado->quVendasCotado.Active());
         EXPECT_EQ(t.tela->LastMessage(), "Pesquisa interrompida pelo usuário. Nenhum registro foi carregado.");
         fmVendasCotado->Close();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
     }},

    {"CalculoCustoTodos", "Produtos > Atualiza > Cálculo de Preços > Todos", "feitos",
     [](OperacoesLongas& t) {
         t.Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCPIS, MCCOFINS, MCCREDPISPER) values "
                   "('DEFAULT', 'DEFAULT', 0, 1.65, 7.6, 9.25)");
         t.Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA) values ('MARKUP', 'MARKUP', 1)");
         t.Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA) values ('MARKUPDEF', 'MARKUPDEF', 2)");
         for (int p = 1; p <= 5; ++p)
             t.Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO) values ('C%1', "
                               "'PRODUTO C%1', 10, 5)")
                           .arg(p));
     },
     [](OperacoesLongas&) {
         TCalculoCusto calculo;
         calculo.CarregaPadrao();
         ui::Guard([&] { calculo.IncluirTodos({}); });
     },
     [](OperacoesLongas& t) {
         // the user's work rows: the two products inserted before the stop stay, as after a failure
         EXPECT_EQ(t.Coluna("select distinct PRCODIGO from ACEM14MC where MCUSUARIO = '" + IbUserName.toUpper() +
                            "' order by 1"),
                   (QStringList{"C1", "C2"}));
         EXPECT_EQ(t.tela->LastMessage(), "Inclusão interrompida pelo usuário: 2 de 5 produtos incluídos no cálculo.");
     }},
};

TEST_P(OperacoesLongas, ProgressoModalEParadaSemNadaPelaMetade)
{
    const OperacaoLonga& op = GetParam();
    SCOPED_TRACE(std::string(op.nome) + " — " + op.menu + " (" + op.unidade + ")");
    op.prepara(*this);
    if (HasFatalFailure())
        return;
    tela->StopProgressAt(op.parada);
    op.executa(*this);
    const QList<ui::ProgressShown>& movimentos = tela->Progress();
    ASSERT_GE(movimentos.size(), op.parada) << "the progress window moved " << movimentos.size() << " times";
    int maior = 0;
    bool contada = false;
    for (const ui::ProgressShown& m : movimentos) {
        EXPECT_EQ(m.window, "fmProgresso") << m.text.toStdString();
        EXPECT_TRUE(m.modal) << "not the modal window on top at: " << m.text.toStdString();
        maior = std::max(maior, m.position);
        contada = contada || m.maximum > 0;
    }
    // a bar of a known count moves on; one of an unknown count (a report's rows) is busy and moved at each row
    if (contada) {
        EXPECT_GE(maior, 2) << "the bar advanced";
    }
    EXPECT_FALSE(fmProgresso && fmProgresso->isVisible()) << "the progress window hidden at the end";
    op.confere(*this);
}

void PrintTo(const OperacaoLonga& op, std::ostream* os) { *os << op.nome; }

INSTANTIATE_TEST_SUITE_P(Todas, OperacoesLongas, ::testing::ValuesIn(kOperacoes),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
