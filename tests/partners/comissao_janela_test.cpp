// The commission tool offscreen: opened as the main menu's "Fornecedores > Controle de Comissões" does, a
// period chosen, the calculation on tab 0, the lower tabs' lists, the keys and the editing aids.
#include "BancoComissao.h"
#include "support/EscolhaNaPesquisa.h"
#include "search/uGradeLayout.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "partners/uFornecedorComissao.h"
#include "partners/uFornecedorComissaoImpressao.h"
#include "platform/report/Export.h"
#include "platform/report/Prepared.h"
#include "reports/uRelatorio.h"
#include "shared/uGlobal.h"
#include "support/OutraEstacao.h"
#include <QFile>
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QString>
#include <gtest/gtest.h>

namespace {

using namespace comissao_teste;

class JanelaComissao : public Comissao {
protected:
    void LinhasDeTodoCaso() override
    {
        Comissao::LinhasDeTodoCaso();
        Regra(1, "V");
        Regra(2, "V", "CVMONTIPO", "'E'");
        Vendedor("001", "ANA", 1, 10);
        Vendedor("002", "BIA", 1, 5);
        Vendedor("003", "CIDA", 2, 1);
        Executa("insert into AUGC05VD (VDCODIGO, FOCODIGO, FOCODIGODESCENDENTE) values (1, '001', '002')");
        Documento("1", "001", dia10, 100);
        Item("1", 1, "P1", 1, 100, dia10);
        Documento("2", "002", dia20, 200);
        Item("2", 1, "P2", 1, 200, dia20);
        for (int i = 1; i <= 2; ++i)
            Executa(QString("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, "
                            "PGLOCAL, DATA_EMISSAO, VALOR_DCTO, SITUACAO, TIPO_DCTO) values ('00%1', '000000%1', 1, "
                            "'1', '01', ") .arg(i) + D(dia10) + ", " + QString::number(i * 10) + ", ' ', 'O')");
    }
    void TearDown() override
    {
        if (fmFornecedorComissao)
            delete fmFornecedorComissao;
        Comissao::TearDown();
    }
    TfmFornecedorComissao& Abre()
    {
        pacotes::ShowJanela("Out", "fmFornecedorComissao");
        EXPECT_NE(fmFornecedorComissao, nullptr);
        TfmFornecedorComissao& f = *fmFornecedorComissao;
        f.findChild<ui::DateEdit*>("mdDataInicial")->SetDate(dia1);
        f.findChild<ui::DateEdit*>("mdDataFinal")->SetDate(dia31);
        return f;
    }
    template <class T> T* W(const char* nome) { return fmFornecedorComissao->findChild<T*>(nome); }
    void Aba(int i) { W<QTabWidget>("pcInferior")->setCurrentIndex(i); }
    void Tecla(int tecla)
    {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(W<QWidget>("dbgdComissao"), &e);
    }
    void Clica(QWidget* w)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    QStringList Coluna(const char* campo)
    {
        QStringList r;
        db::Query& q = fmFornecedorComissao->quPesq;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(campo).AsString();
        return r;
    }
};

TEST_F(JanelaComissao, PeloMenuPesquisarPreencheAAbaDeComissao)
{
    TfmFornecedorComissao& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Ferramenta de Controle de Comissão");
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(W<QCheckBox>("ckApenasVendedor")->isChecked());
    EXPECT_TRUE(W<QCheckBox>("ckDescontoPrecoCadastro")->isChecked());
    EXPECT_FALSE(W<QCheckBox>("ckDiscriminarDevolucoes")->isChecked());
    W<QPushButton>("btPesquisar")->click();
    db::MemTable& c = f.Calculo().cdsComissao;
    ASSERT_EQ(c.RecordCount(), 3);
    ASSERT_TRUE(c.Locate("foCodigo", "001"));
    EXPECT_DOUBLE_EQ(c.FieldByName("cvValor").AsFloat(), 10);
    EXPECT_EQ(c.FieldByName("cvValor").DisplayText(), "10,00");
    EXPECT_EQ(c.FieldByName("cvPagamento").DisplayText(), "V - Á Vista");
    EXPECT_DOUBLE_EQ(c.FieldByName("cvComissaoEmPagamento").AsFloat(), 10);
    ASSERT_TRUE(c.Locate("foCodigo", "003"));
    EXPECT_DOUBLE_EQ(c.FieldByName("cvMontante").AsFloat(), 300);   // the company's amount
    auto* grade = W<ui::DBGrid>("dbgdComissao");
    EXPECT_EQ(grade->Columns(3).Title, "Valor da Comissão");
    if (const QByteArray pasta = qgetenv("MOR3_BUILD_DIR"); !pasta.isEmpty())
        f.grab().save(QString::fromLocal8Bit(pasta) + "/fmFornecedorComissao.png");
    // another window of the auxiliary package keeps the package's answer
    pacotes::ShowJanela("Out", "fmJanelaQueNaoExiste");
    EXPECT_EQ(fmFornecedorComissao, &f);
}

// The payment grids keep the columns the user leaves them with: saved on close, loaded when it opens again.
TEST_F(JanelaComissao, GradesDePagamentoGuardamAsColunas)
{
    TfmFornecedorComissao& f = Abre();
    auto* parcelas = W<ui::DBGrid>("dbgdFornecedorComissaoPorParcela");
    ASSERT_EQ(parcelas->Columns(0).Title, "Doc.");
    parcelas->Columns(0).Width = 123;
    parcelas->ApplyColumns();
    f.close();
    QApplication::processEvents();
    EXPECT_EQ(fmFornecedorComissao, nullptr);
    EXPECT_TRUE(QFile::exists(ArquivoLayoutGrade("dbgdFornecedorComissaoPorParcela")));

    Abre();
    EXPECT_EQ(W<ui::DBGrid>("dbgdFornecedorComissaoPorParcela")->Columns(0).Width, 123);
    // a search on the payment tabs keeps them
    W<QLineEdit>("edVendIni")->setText("001");
    Aba(4);
    EXPECT_EQ(W<ui::DBGrid>("dbgdFornecedorComissaoPorParcela")->Columns(0).Width, 123);
    EXPECT_EQ(W<ui::DBGrid>("dbgdFornecedorComissao")->Columns(5).Title, "Conta Pagar");
}

TEST_F(JanelaComissao, AbaDeParcelasPedeUmVendedor)
{
    Abre();
    Aba(4);
    ASSERT_FALSE(tela->Messages().isEmpty());
    EXPECT_EQ(tela->Messages().last().text, "Selecione um vendedor para essa pesquisa!");
    EXPECT_FALSE(fmFornecedorComissao->quPesq.Active());
}

TEST_F(JanelaComissao, ListaDeVendedoresNaAbaDePagamentosSoComOsCodigosDaLista)
{
    Abre();
    Clica(W<QLabel>("laCodigoVendedor"));
    EXPECT_EQ(W<QLabel>("laCodigoVendedor")->text(), "Vendedor Aleatório");
    W<QLineEdit>("edVendIni")->setText("002");   // the range edits are ignored in this mode
    W<QLineEdit>("edVendFim")->setText("002");
    W<QLineEdit>("edVendAleatorio")->setText("'001') or (1=1");
    Aba(2);
    EXPECT_EQ(Coluna("fnome"), QStringList{"ANA"});
}

TEST_F(JanelaComissao, VendedorDeRegraDaEmpresaListaTodosOsItens)
{
    Abre();
    W<QLineEdit>("edVendIni")->setText("003");
    W<QLineEdit>("edVendFim")->setText("003");
    Aba(1);
    EXPECT_EQ(Coluna("documento"), (QStringList{"1", "2"}));
    W<QLineEdit>("edVendIni")->setText("002");
    W<QLineEdit>("edVendFim")->setText("002");
    Aba(2);
    Aba(1);
    EXPECT_EQ(Coluna("documento"), QStringList{"2"});
}

TEST_F(JanelaComissao, F4MostraOsItensDoVendedorEDescendentes)
{
    TfmFornecedorComissao& f = Abre();
    W<QPushButton>("btPesquisar")->click();
    ASSERT_TRUE(f.Calculo().cdsComissao.Locate("foCodigo", "001"));
    Tecla(Qt::Key_F4);
    EXPECT_EQ(W<QTabWidget>("pcInferior")->currentIndex(), 1);
    EXPECT_EQ(Coluna("Vendedor"), (QStringList{"ANA", "BIA"}));
}

TEST_F(JanelaComissao, SeriesRepetidasEOPadrao01)
{
    Abre();
    tela->AnswerText("5");
    tela->AnswerText("5");
    tela->Cancel(ui::PromptKind::Text);
    for (int i = 0; i < 3; ++i)
        W<QPushButton>("btSeries")->click();
    EXPECT_EQ(W<QLineEdit>("edSeries")->text(), "'5', '5', '01'");
    W<QLineEdit>("edCodOp")->setText("101");
    fmFornecedorComissao->AspasOperacao();
    EXPECT_EQ(W<QLineEdit>("edCodOp")->text(), "'101'");
}

TEST_F(JanelaComissao, OpcoesQueSeExcluem)
{
    Abre();
    W<QCheckBox>("ckCalcOperador")->setChecked(true);
    EXPECT_FALSE(W<QCheckBox>("ckApenasVendedor")->isChecked());
    W<QCheckBox>("ckCalcVendedorAux")->setChecked(true);
    EXPECT_FALSE(W<QCheckBox>("ckCalcOperador")->isChecked());
    W<QCheckBox>("ckApenasVendedor")->setChecked(true);
    EXPECT_FALSE(W<QCheckBox>("ckCalcVendedorAux")->isChecked());
}

TEST_F(JanelaComissao, VendedorTravadoNoControleDeComissao)
{
    Executa("update AUGC0501 set FOVENDOPR = 'S', FOUSUARIO = 'sysdba' where FCOD = '002'");
    Empresa("UGCONTROLECOMISSAO = 'S'");
    Abre();
    fmFornecedorComissao->show();
    EXPECT_EQ(W<QLineEdit>("edVendIni")->text(), "002");
    EXPECT_FALSE(W<QLineEdit>("edVendIni")->isEnabled());
    EXPECT_FALSE(W<QLineEdit>("edVendFim")->isEnabled());
    EXPECT_TRUE(W<QCheckBox>("ckCalcOperador")->isChecked());
    EXPECT_FALSE(W<QCheckBox>("ckCalcOperador")->isEnabled());
    Clica(W<QLabel>("laCodigoVendedor"));
    EXPECT_EQ(W<QLabel>("laCodigoVendedor")->text(), "Código Vendedor");
}

// ---------------------------------------------------------------- prints

TEST_F(JanelaComissao, ListagemEReciboDoResultado)
{
    Vendedor("004", "DORA", 0);   // no rule: a receipt of 0,00 all the same
    TfmFornecedorComissao& f = Abre();
    W<QPushButton>("btPesquisar")->click();
    db::MemTable& c = f.Calculo().cdsComissao;
    ASSERT_EQ(c.RecordCount(), 4);

    std::unique_ptr<TqrRelatorio> l = RelatorioListagemComissao(c);
    const QString listagem = l->Prepare().PageTexts(0).join('\n');
    for (const char* t : {"Listagem de Comissão", "Morvanto 3", "Fornecedor", "Código", "Nome", "Comissão", "ANA", "10,00"})
        EXPECT_TRUE(listagem.contains(QString::fromUtf8(t))) << t;

    TqrFornecedorComissaoImp recibo(c, dia1, dia31);
    report::PreparedReport& pr = recibo.Prepare();
    ASSERT_EQ(pr.PageCount(), 4);
    QString todas;
    for (int i = 0; i < pr.PageCount(); ++i)
        todas += pr.PageTexts(i).join('\n') + "\n";
    for (const char* t : {"Recibo de Pagamento de Comissão", "Controle de Comissionamento", "A importância de",
                          "Referente a pagamento de comissões do período de 01/03/26 até 31/03/26", "Comissionado",
                          "DORA", "0,00", "Assinatura"})
        EXPECT_TRUE(todas.contains(QString::fromUtf8(t))) << t;
    report::ExportPdf(pr, Pasta() + "recibo.pdf");
    EXPECT_TRUE(QFile::exists(Pasta() + "recibo.pdf"));
}

TEST_F(JanelaComissao, ReciboDaVariacaoPersonalizadaDescontaOIRRF)
{
    Abre();
    TqrFornecedorComissaoImp recibo(fmFornecedorComissao->Calculo().cdsComissao, dia1, dia31);
    EXPECT_DOUBLE_EQ(recibo.ValorRecibo(1000), 1000);
    recibo.sTotalizador = "Variação Personalizada";
    recibo.rIRRF = 1.5;
    EXPECT_DOUBLE_EQ(recibo.ValorRecibo(1000), 985);
    const QString extenso = TqrFornecedorComissaoImp::ValorPorExtenso(985);
    EXPECT_EQ(extenso.size(), 120);
    EXPECT_TRUE(extenso.startsWith(ValorExtenso(985).left(60)));
}

TEST_F(JanelaComissao, PerguntaDaImpressaoEOsBotoesDeVolta)
{
    Abre();
    W<QPushButton>("btPesquisar")->click();
    tela->AnswerQuestion("Listagem", "Deseja imprimir relatório de conferência, recibo ou listagem de comissão?");
    W<QPushButton>("btImprimir")->click();   // without a printer the listing goes to a PDF
    EXPECT_TRUE(W<QPushButton>("btImprimir")->isEnabled());
    EXPECT_TRUE(W<QPushButton>("btVisualizar")->isEnabled());
    ASSERT_FALSE(tela->History().isEmpty());
    EXPECT_EQ(tela->History().first().buttons, (QStringList{"Relatório", "Recibo", "Listagem", "Relatório CR"}));
}

// The commission report over the window's item search, for one seller (edits from and to).
class RelatorioComissao : public JanelaComissao {
protected:
    QString Imprime(TqrFornecedorComissaoImpRel& r, const QString& vendedor, bool peloCR)
    {
        W<QLineEdit>("edVendIni")->setText(vendedor);
        W<QLineEdit>("edVendFim")->setText(vendedor);
        fmFornecedorComissao->PesquisarComissao(fmFornecedorComissao->quRelCom, TTipoPesquisaComissao::tpcProduto,
                                                false, peloCR);
        r.bPeloCR = peloCR;
        report::PreparedReport& pr = r.Prepare();
        QString todas;
        for (int i = 0; i < pr.PageCount(); ++i)
            todas += pr.PageTexts(i).join('\n') + "\n";
        return todas;
    }
};

TEST_F(RelatorioComissao, PeloCRMostraOPagoDoDocumentoESomaNoVendedor)
{
    Regra(3, "V", "CVPAGAMENTO", "'C'");
    Vendedor("005", "EVA", 3, 5);
    Documento("10", "005", dia10, 1000, "101", "MECOMISSAOTMP", "20");
    Item("10", 1, "P1", 1, 1000, dia10, "101", "COMISSAO, MEITCOMISSAOPER", "50, 5");
    Parcela("10", 1, 1000, 400, dia20);
    TfmFornecedorComissao& f = Abre();
    TqrFornecedorComissaoImpRel r(f.quRelCom, f.Calculo());
    const QString texto = Imprime(r, "005", true);
    for (const char* t : {"Relatório de Comissão Pelo CR", "Vendedor: EVA", "Nº NF: 101", "(CR Pago)", "Total Geral",
                          "Página:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(texto.count("(CR Pago)"), 1);
    // the document's paid share, not its items' 50,00, is the seller's and the report's commission
    EXPECT_DOUBLE_EQ(r.rComissaoGeral, 20);
    EXPECT_TRUE(texto.contains("\n20,00\n")) << texto.toStdString();

    // the plain report adds the items' commission and has no remark
    TqrFornecedorComissaoImpRel simples(f.quRelCom, f.Calculo());
    const QString semCR = Imprime(simples, "005", false);
    EXPECT_FALSE(semCR.contains("(CR Pago)"));
    EXPECT_DOUBLE_EQ(simples.rComissaoGeral, 50);
}

TEST_F(RelatorioComissao, VariacaoPersonalizadaDescontaOIRRFDoVendedor)
{
    Regra(4, "V");
    Vendedor("006", "FABI", 4, 10);
    Documento("20", "006", dia10, 10000);
    Item("20", 1, "P1", 1, 10000, dia10, "101", "COMISSAO, MEITCOMISSAOPER", "1000, 10");
    TfmFornecedorComissao& f = Abre();
    TqrFornecedorComissaoImpRel r(f.quRelCom, f.Calculo());
    r.sTotalizador = "Variação Personalizada";
    r.bVariacaoPersonalizada = true;
    r.rIRRF = 1.5;
    const QString texto = Imprime(r, "006", false);
    EXPECT_TRUE(texto.contains("\n985,00\n")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("IRRF conforme Lei No. 9.430/96 Art. 67 R$ 15,00"));
    EXPECT_FALSE(texto.contains("Total NF"));
    EXPECT_DOUBLE_EQ(r.rComissaoGeral, 1000);

    // without the custom variation (as printing runs) the cell shows the whole commission and no IRRF line
    TqrFornecedorComissaoImpRel impresso(f.quRelCom, f.Calculo());
    const QString semIRRF = Imprime(impresso, "006", false);
    EXPECT_TRUE(semIRRF.contains("\n1.000,00\n"));
    EXPECT_FALSE(semIRRF.contains("IRRF conforme"));
}

TEST_F(RelatorioComissao, TresItensNumaFaixaDaoUmaLinhaDeTotais)
{
    Regra(5, "D");
    Faixa(5, 1, 0, 10, 2);
    Faixa(5, 2, 10.01, 20, 1);
    Vendedor("007", "GABI", 5);
    Documento("30", "007", dia10, 600);
    for (int i = 1; i <= 3; ++i)
        Item("30", i, "P1", 1, 100 * i, dia10, "101", "COMISSAO, MEITCOMISSAOPER",
             QString::number(2 * i) + ", 2");
    TfmFornecedorComissao& f = Abre();
    TqrFornecedorComissaoImpRel r(f.quRelCom, f.Calculo());
    r.sTotalizador = "Variações Comissão (Resumido)";
    const QString texto = Imprime(r, "007", false);
    const QString linha = FormataDados("600,00", ' ', 18) + FormataDados("00-10%", ' ', 12) +
                          FormataDados("2,00", ' ', 13) + FormataDados("12,00", ' ', 18);
    EXPECT_EQ(texto.count(linha), 1) << texto.toStdString();
    EXPECT_TRUE(texto.contains("|Tot.Venda R$"));
    EXPECT_EQ(texto.count("00-10%"), 1);
    EXPECT_TRUE(r.totaisResumo.empty());   // emptied once the seller's footer printed
}

// "Discriminar Devoluções": each seller's footer lists the later returns of the items he sold, and only his.
TEST_F(RelatorioComissao, MemoDeDevolucoesSoDoVendedorQueFecha)
{
    Regra(6, "V");
    Vendedor("008", "HELO", 6, 10);
    Vendedor("009", "IRIS", 6, 10);
    const QDate fevereiro(2026, 2, 10);
    Documento("40", "008", fevereiro, 100, "101", "MECOMISSAODOCUMENTO", "'0000001'");
    Item("40", 1, "P1", 1, 100, fevereiro, "101", "MEITCOMISSAOPER", "10");
    Documento("50", "009", fevereiro, 100, "101", "MECOMISSAODOCUMENTO", "'0000002'");
    Item("50", 1, "P2", 1, 100, fevereiro, "101", "MEITCOMISSAOPER", "20");
    Devolucao("940", 1, "P1", 40, dia20, "40");
    Devolucao("950", 1, "P2", 30, dia20, "50");
    Documento("41", "008", dia10, 200);
    Item("41", 1, "P2", 1, 200, dia10, "101", "COMISSAO, MEITCOMISSAOPER", "20, 10");
    Documento("51", "009", dia10, 300);
    Item("51", 1, "P1", 1, 300, dia10, "101", "COMISSAO, MEITCOMISSAOPER", "30, 10");
    TfmFornecedorComissao& f = Abre();
    W<QLineEdit>("edVendIni")->setText("008");
    W<QLineEdit>("edVendFim")->setText("009");
    auto imprime = [&] {
        TqrFornecedorComissaoImpRel r(f.quRelCom, f.Calculo());
        f.PesquisarComissao(f.quRelCom, TTipoPesquisaComissao::tpcProduto, false, false);
        report::PreparedReport& pr = r.Prepare();
        QStringList paginas;
        for (int i = 0; i < pr.PageCount(); ++i)
            paginas << pr.PageTexts(i).join('\n');
        return paginas;
    };
    const QString linhaHelo = "Doc:940     Valor Dev: 40,00       Valor Com. Dev: 4,00";
    const QString linhaIris = "Doc:950     Valor Dev: 30,00       Valor Com. Dev: 6,00";
    EXPECT_FALSE(imprime().join('\n').contains(QString::fromUtf8("Devoluções:")));

    W<QCheckBox>("ckDiscriminarDevolucoes")->setChecked(true);
    const QStringList paginas = imprime();
    ASSERT_EQ(paginas.size(), 2);   // one page per seller
    EXPECT_TRUE(paginas[0].contains("HELO"));
    EXPECT_EQ(paginas[0].count(QString::fromUtf8("Devoluções:")), 1);
    EXPECT_TRUE(paginas[0].contains(linhaHelo)) << paginas[0].toStdString();
    EXPECT_FALSE(paginas[0].contains(linhaIris));
    EXPECT_TRUE(paginas[1].contains(linhaIris)) << paginas[1].toStdString();
    EXPECT_FALSE(paginas[1].contains(linhaHelo));
}

// The "%Result." column shows once a fixed-cost markup is registered: (unit × (1 − markup) − cost) / unit.
TEST_F(RelatorioComissao, ColunaDeResultadoPeloMarkupDeCustoFixo)
{
    Regra(7, "V");
    Vendedor("010", "JUCA", 7, 10);
    Documento("60", "010", dia10, 100);
    Item("60", 1, "P1", 1, 100, dia10, "101", "VALOR_UNITARIOPRODUTO, PCO_CUSTO, COMISSAO, MEITCOMISSAOPER",
         "100, 60, 10, 10");
    TfmFornecedorComissao& f = Abre();
    TqrFornecedorComissaoImpRel semMarkup(f.quRelCom, f.Calculo());
    EXPECT_FALSE(Imprime(semMarkup, "010", false).contains("%Result."));
    EXPECT_DOUBLE_EQ(semMarkup.rMarkup, 0);

    Executa("insert into ACEM14MC (MCSEQUENCIA, PRCODIGO, MCUSUARIO, MCMARGEMPER) values (1, 'MARKUP', 'MARKUP', 15)");
    Executa("insert into ACEM14MC (MCSEQUENCIA, PRCODIGO, MCUSUARIO, MCMARGEMPER) values (2, 'MARKUP', 'MARKUP', 5)");
    TqrFornecedorComissaoImpRel r(f.quRelCom, f.Calculo());
    const QString texto = Imprime(r, "010", false);
    EXPECT_DOUBLE_EQ(r.rMarkup, 20);
    EXPECT_TRUE(texto.contains("%Result."));
    EXPECT_TRUE(texto.contains("\n20,00\n")) << texto.toStdString();   // (100 × 0.80 − 60) / 100
}

TEST(FormataDados, CelulasDaTabela)
{
    const struct {
        const char* texto;
        QChar preenche;
        int largura;
        const char* esperado;
    } casos[] = {
        {"", '-', 5, "-----"}, {"12,50", ' ', 5, "12,50"}, {"123,50", ' ', 5, ""}, {" 1,00 ", ' ', 6, "  1,00"},
        {"7", '0', 3, "007"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormataDados(c.texto, c.preenche, c.largura), QString(c.esperado)) << c.texto;
}

TEST_F(RelatorioComissao, BotaoRelatorioImprimeSemOAviso)
{
    Abre();
    W<QPushButton>("btPesquisar")->click();
    tela->AnswerQuestion("Relatório", "Deseja imprimir relatório de conferência, recibo ou listagem de comissão?");
    W<QPushButton>("btImprimir")->click();   // without a printer the report goes to a PDF
    EXPECT_EQ(fmJanelaIndisponivel, nullptr);
    EXPECT_TRUE(W<QPushButton>("btImprimir")->isEnabled());
}

// ---------------------------------------------------------------- commission payables

class PagamentoComissao : public JanelaComissao {
protected:
    void LinhasDeTodoCaso() override
    {
        JanelaComissao::LinhasDeTodoCaso();
        Documento("3", "001", dia20, 50, "101", "MECOMISSAODOCUMENTO", "'0000009'");
        Item("3", 1, "P1", 1, 50, dia20);
        Executa("update ACEM14IT set COMISSAO = 5 where DOCUMENTO = 3");
    }
    void SetUp() override
    {
        JanelaComissao::SetUp();
        // a stand-in of the payables routine: it writes on the main transaction and leaves the commit to the caller
        ServicosComissao().InseriParcelaPagar = [this](const ParcelaPagarComissao& p) {
            pagas << p;
            return dm->ExecutaNaQuery(
                "InseriParcelaPagar",
                "insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
                "DATA_EMISSAO, DATA_VCTO, VALOR_DCTO, SITUACAO, TIPO_DCTO, OBSERVACAO) values (:F, :N, :S, :L, :P, :E, "
                ":V, :VALOR, ' ', 'O', :O)",
                dm->quExec, {p.fornecedor, p.numero, p.sequencia, p.local, p.filial, p.emissao, p.vencimento, p.valor,
                             p.observacao});
        };
        ServicosComissao().DesdobraContasPagar = [this](const ParcelaPagarComissao& p, const QString& tabela) {
            desdobradas << qMakePair(p.fornecedor, tabela);
            return true;
        };
    }
    void TearDown() override
    {
        ServicosComissao() = {};
        JanelaComissao::TearDown();
    }
    ui::DBGrid& Documentos(const QStringList& docs)
    {
        Aba(3);
        auto* g = W<ui::DBGrid>("dbgdFornecedorComissao");
        db::Query& q = fmFornecedorComissao->quPesq;
        for (q.First(); !q.Eof(); q.Next())
            if (docs.contains(q.FieldByName("DOCUMENTO").AsString()))
                g->SelectRow(q.GetBookmark(), true);
        return *g;
    }
    QList<ParcelaPagarComissao> pagas;
    QList<QPair<QString, QString>> desdobradas;
};

TEST_F(PagamentoComissao, PorDocumentoPagaSoOsQueNaoTemConta)
{
    TfmFornecedorComissao& f = Abre();
    W<QPushButton>("btPesquisar")->click();   // the items' commission
    W<QLineEdit>("edVendIni")->setText("001");
    W<QLineEdit>("edVendFim")->setText("001");
    ui::DBGrid& g = Documentos({"1", "3"});
    ASSERT_EQ(g.SelectedCount(), 2);
    tela->AnswerQuestion("Sim", "Documentos: 1\nValor: 10,00");
    tela->AnswerDate(dia31);
    Tecla(Qt::Key_F9);
    ASSERT_EQ(pagas.size(), 1);
    EXPECT_DOUBLE_EQ(pagas[0].valor, 10);
    EXPECT_EQ(pagas[0].fornecedor, "001");
    EXPECT_EQ(pagas[0].vencimento, dia31);
    EXPECT_EQ(Valor("select MECOMISSAODOCUMENTO from ACEM1401 where DOCUMENTO = 1").toString(), pagas[0].numero);
    EXPECT_EQ(Valor("select MECOMISSAODOCUMENTO from ACEM1401 where DOCUMENTO = 3").toString(), "0000009");
    EXPECT_EQ(Conta("ACPC6001", "where OBSERVACAO = 'Controle de Comissões'"), 1);
    EXPECT_EQ(tela->Messages().last().text, "Operação efetuada com sucesso!\nConta gerada: " + pagas[0].numero);
    (void)f;
}

TEST_F(PagamentoComissao, DoisVendedoresParamAntesDaPergunta)
{
    Abre();
    W<QPushButton>("btPesquisar")->click();
    ui::DBGrid& g = Documentos({"1", "2"});
    ASSERT_EQ(g.SelectedCount(), 2);
    Tecla(Qt::Key_F9);
    EXPECT_EQ(tela->Messages().last().text,
              "Para gerar pagamento por documento é necessário selecionar apenas um vendedor por vez!");
    EXPECT_TRUE(pagas.isEmpty());
    for (const ui::Shown& s : tela->History())
        EXPECT_NE(s.kind, ui::PromptKind::Question);
}

TEST_F(PagamentoComissao, SemSelecaoNadaEscrito)
{
    Abre();
    Aba(3);
    Tecla(Qt::Key_F9);
    EXPECT_EQ(tela->Messages().last().text, "Selecione os itens desejados (Click + CTRL Pressionado)!");
    EXPECT_TRUE(pagas.isEmpty());
}

struct CasoNumero {
    const char* nome;
    const char* digitado;
};
class NumeroInformado : public PagamentoComissao, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroInformado, Recusado)
{
    Executa("update ACPC6001 set PGLOCAL = (select first 1 CODIGO from EA)");
    Abre();
    W<QCheckBox>("ckInformarDocumento")->setChecked(true);
    tela->AnswerText(GetParam().digitado);
    QString numero;
    try {
        fmFornecedorComissao->RetornarDocumentoPagamentoComissao(numero);
        ADD_FAILURE() << "aceito";
    } catch (const db::EAbort&) {
    } catch (const std::exception&) {
    }
    EXPECT_EQ(tela->Messages().last().text,
              "Número da conta inválido, verifique se o número já existe cadastrado! Operação abortada.");
}
INSTANTIATE_TEST_SUITE_P(Casos, NumeroInformado,
                         ::testing::Values(CasoNumero{"ja_usado", "0000001"}, CasoNumero{"oito_caracteres", "12345678"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PagamentoComissao, FalhaDeUmaMarcaNaoDeixaContaNemMarcas)
{
    Documento("4", "001", dia20, 70);
    Item("4", 1, "P1", 1, 70, dia20);
    // the mark of document 4 fails: another station holds its row
    OutraEstacao outra(caminhoBanco);
    outra.Executa("update ACEM1401 set TOTAL_DOC = TOTAL_DOC where DOCUMENTO = 4");
    Abre();
    W<QPushButton>("btPesquisar")->click();
    W<QLineEdit>("edVendIni")->setText("001");
    W<QLineEdit>("edVendFim")->setText("001");
    Documentos({"1", "4"});
    const int contas = Conta("ACPC6001");
    tela->AnswerQuestion("Sim");
    tela->AnswerDate(dia31);
    Tecla(Qt::Key_F9);
    errosEsperados = 1;
    EXPECT_EQ(pagas.size(), 1);
    EXPECT_EQ(Conta("ACPC6001"), contas);
    EXPECT_TRUE(Valor("select MECOMISSAODOCUMENTO from ACEM1401 where DOCUMENTO = 1").isNull());
    EXPECT_TRUE(Valor("select MECOMISSAODOCUMENTO from ACEM1401 where DOCUMENTO = 4").isNull());
}

TEST_F(PagamentoComissao, PorVendedorSoQuemTemComissaoEParceladoPelaTabela)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('03', 'TRES VEZES')");
    Executa("update AUGC05CV set CVPAGAMENTO = 'P' where CVCODIGO = 2");
    Executa("update AUGC0501 set FCOMISSAO = 0 where FCOD = '002'");
    Abre();
    W<QPushButton>("btPesquisar")->click();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja gerar pagamento da comissão?");
    tela->AnswerDate(dia31);   // ANA
    EscolhaNaPesquisa tabela("CODIGO", "03");   // CIDA, by the payment-terms table
    W<QPushButton>("btGerarPagamentos")->click();
    EXPECT_TRUE(tabela.Escolhido());
    ASSERT_EQ(pagas.size(), 1);
    EXPECT_EQ(pagas[0].fornecedor, "001");
    EXPECT_DOUBLE_EQ(pagas[0].valor, 10);
    ASSERT_EQ(desdobradas.size(), 1);
    EXPECT_EQ(desdobradas[0], qMakePair(QString("003"), QString("03")));
    EXPECT_EQ(tela->Messages().last().text, "Operação efetuada com sucesso!");
}

TEST_F(PagamentoComissao, PorParcelaComOsVinculos)
{
    Executa("update AUGC05CV set CVPAGAMENTO = 'C' where CVCODIGO = 1");
    Parcela("1", 1, 100, 100, dia20);
    Abre();
    W<QPushButton>("btPesquisar")->click();
    ASSERT_DOUBLE_EQ(ParcelaNum("1", 1, "CRVALORCOMISSAO"), 10);
    W<QLineEdit>("edVendIni")->setText("001");
    W<QLineEdit>("edVendFim")->setText("001");
    Aba(4);
    auto* g = W<ui::DBGrid>("dbgdFornecedorComissaoPorParcela");
    g->SelectAllRows();
    ASSERT_EQ(g->SelectedCount(), 1);
    tela->AnswerQuestion("Sim", "Valor: 10,00");
    tela->AnswerDate(dia31);
    Tecla(Qt::Key_F7);
    ASSERT_EQ(pagas.size(), 1);
    EXPECT_EQ(Valor("select CRCOMISSAODOCUMENTO from ACRC5001").toString(), pagas[0].numero);
    EXPECT_EQ(Valor("select REFTIPO || '|' || REFPAGNUMERO_DOCUMENTO || '|' || REFRECNUMERO_DOCUMENTO from ACEM14REF")
                  .toString(),
              "V|" + pagas[0].numero + "|000001") << "the instalment's own six-digit number";
}

} // namespace
