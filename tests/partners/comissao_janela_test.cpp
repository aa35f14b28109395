// The commission tool offscreen: opened as the main menu's "Fornecedores > Controle de Comissões" does, a
// period chosen, the calculation on tab 0, the lower tabs' lists, the keys and the editing aids.
#include "BancoComissao.h"
#include "admin/uEntradasPacotes.h"
#include "admin/uJanelasModulo.h"
#include "partners/uFornecedorComissao.h"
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
#include <QString>
#include <gtest/gtest.h>

namespace {

using namespace comissao_teste;

class JanelaComissao : public Comissao {
protected:
    void SetUp() override
    {
        Comissao::SetUp();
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
    pacotes::ShowJanela("Out", "fmProdutoMarkup");
    EXPECT_EQ(fmFornecedorComissao, &f);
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

} // namespace
