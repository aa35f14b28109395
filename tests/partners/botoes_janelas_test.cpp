// Buttons, keys and captions of the partner windows that open another window on the record, offscreen on a
// real database: the pictures of customers, suppliers and contacts, the customer's recent changes, due-date
// tables, points and branches, and a city's carriers.
#include "BancoParceiros.h"
#include "core/uJanelasModulo.h"
#include "partners/uAniversariantes.h"
#include "partners/uCidade.h"
#include "partners/uClienteCadastro.h"
#include "partners/uFornecedor.h"
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include "prompts/uFoto.h"
#include "search/uPesquisa.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Runs `passo` on the first modal window that shows and closes it; a window that never shows leaves the
// title empty, and the watcher gives up after a while so that a test never hangs.
class NaJanelaModal {
public:
    explicit NaJanelaModal(std::function<void(QWidget*)> passo) : passo_(std::move(passo))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (++ticks_ > 500) {
                timer_.stop();
                return;
            }
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            timer_.stop();
            titulo = w->windowTitle();
            if (passo_)
                passo_(w);
            if (auto* f = dynamic_cast<ui::Form*>(w))
                f->SetModalResult(ui::mrCancel);
            else
                w->close();
        });
        timer_.start();
    }
    QString titulo;

private:
    std::function<void(QWidget*)> passo_;
    QTimer timer_;
    int ticks_ = 0;
};

class BotoesJanelas : public BancoParceiros {
protected:
    void TearDown() override
    {
        for (ui::Form* f : std::initializer_list<ui::Form*>{fmClienteFisica, fmClienteJuridica, fmFornecedor})
            delete f;
        delete fmAniversariantes;
        delete fmCidade;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoParceiros::TearDown();
    }
};

struct CasoImagem {
    const char* nome;
    const char* classe;
    const char* botao;
    const char* titulo;
    const char* tipo;
};
class ImagemDoRegistro : public BotoesJanelas, public ::testing::WithParamInterface<CasoImagem> {};

QWidget* AbreNoRegistro(BancoParceiros& b, const QString& classe)
{
    if (classe == "TfmFornecedor") {
        b.Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FJUR_FIS) values ('00007', 'FORNECEDOR', 'F', 'J')");
        AbrirJanelaModulo(classe, ModoJanela::PrimeiroUso, "Fornecedor");
        b.P().CarregaPrestador("00007");
        return fmFornecedor;
    }
    if (classe == "TfmAniversariantes") {
        b.Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANDATA) values (7, 'MARIA', '1980-04-10')");
        AbrirJanelaModulo(classe, ModoJanela::NovaCadaVez, "&Cadastro");
        b.P().CarregaAniversariantesDoMes(0);
        return fmAniversariantes;
    }
    b.GravaCliente("00007", "CLIENTE", "PESSOA_FISICAOUJURIDICA", classe == "TfmClienteFisica" ? "'F'" : "'J'");
    AbrirJanelaModulo(classe, ModoJanela::PrimeiroUso, "Cliente");
    b.P().CarregaCliente("00007");
    return classe == "TfmClienteFisica" ? static_cast<QWidget*>(fmClienteFisica) : fmClienteJuridica;
}

TEST_P(ImagemDoRegistro, AbreAJanelaDeImagemNaChaveDoRegistro)
{
    const CasoImagem& c = GetParam();
    QWidget* f = AbreNoRegistro(*this, c.classe);
    ASSERT_NE(f, nullptr);
    auto* botao = f->findChild<QAbstractButton*>(c.botao);
    ASSERT_NE(botao, nullptr);
    bool foto = false;
    NaJanelaModal janela([&foto](QWidget* w) { foto = w == static_cast<QWidget*>(fmFoto); });
    botao->click();
    EXPECT_TRUE(foto) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(janela.titulo, QString::fromUtf8(c.titulo));
    EXPECT_EQ(Conta("AUGC70FT", QString("where FTCODIGO = '%1' and FTID = '%2' and FTSEQUENCIA = 0")
                                    .arg(c.classe == QString("TfmAniversariantes") ? "7" : "00007", c.tipo)),
              1);
    EXPECT_FALSE(P().quFoto.Active());
}

INSTANTIATE_TEST_SUITE_P(
    Janelas, ImagemDoRegistro,
    ::testing::Values(CasoImagem{"pessoa_fisica", "TfmClienteFisica", "sbFoto", "Imagem do Cliente", "C"},
                      CasoImagem{"pessoa_juridica", "TfmClienteJuridica", "sbFoto", "Imagem/Logotipo do Cliente", "C"},
                      CasoImagem{"fornecedor", "TfmFornecedor", "sbImagem", "Imagem do Fornecedor", "F"},
                      CasoImagem{"contato", "TfmAniversariantes", "btImagem", "Imagem do Contato", "A"}),
    [](const auto& i) { return std::string(i.param.nome); });

// Ctrl+T lists the customer table's recent changes, Ctrl+R this customer's, Ctrl+L its "L" function rows.
TEST_F(BotoesJanelas, TeclasDeUltimasAlteracoesDoCliente)
{
    for (int i = 10; i < 14; ++i)
        Executa(QString("insert into ARQLOG (ID_SEQUENCIA, USUARIO, ACAO, TABELA, DATA, HORA, CHAVE, ID_FUNCAO) values "
                        "(%1, 'X', 'A%1', 'AUGC0301', '2024-01-01', '1899-12-30 10:%1:00', '%2', '%3')")
                    .arg(i)
                    .arg(i % 2 ? "00007" : "00008")
                    .arg(i == 11 ? "L" : "C"));
    QWidget* f = AbreNoRegistro(*this, "TfmClienteJuridica");
    ASSERT_NE(f, nullptr);
    QWidget* alvo = f->findChild<QWidget*>("dbedCodigo");
    ASSERT_NE(alvo, nullptr);
    struct Caso {
        int tecla;
        int linhas;
    };
    for (const Caso& c : {Caso{Qt::Key_T, 4}, Caso{Qt::Key_R, 2}, Caso{Qt::Key_L, 1}}) {
        int linhas = -1;
        NaJanelaModal janela([this, &linhas](QWidget* w) {
            if (w == static_cast<QWidget*>(fmPesquisa))
                linhas = dm->quTmp.RecordCount();
        });
        QKeyEvent e(QEvent::KeyPress, c.tecla, Qt::ControlModifier);
        QApplication::sendEvent(alvo, &e);
        EXPECT_EQ(janela.titulo, QString::fromUtf8("Últimas Alterações")) << c.tecla;
        EXPECT_EQ(linhas, c.linhas) << c.tecla;
    }
}

// Captions and buttons of the customer window that open a list or a rule on the customer: the due-date tables
// allowed to it under CLDEFAULT "G", the points credit and the branches enabled for it.
TEST_F(BotoesJanelas, LegendasAbremAsListasDoCliente)
{
    Empresa("CLDEFAULT = 'G'");
    QWidget* f = AbreNoRegistro(*this, "TfmClienteJuridica");
    ASSERT_NE(f, nullptr);
    auto clica = [f](const char* legenda) {
        auto* l = f->findChild<QWidget*>(legenda);
        ASSERT_NE(l, nullptr) << legenda;
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    };
    {
        NaJanelaModal janela(nullptr);
        clica("laTabVenc");
        EXPECT_EQ(janela.titulo, "Cliente X Tabela de Vencimento") << tela->MessageTexts().join("\n").toStdString();
    }
    // the points button offers the customer's points as credit; "Não" leaves them
    Executa("update AUGC0301 set CLPONTUACAO = 100 where CODIGO_CLIENTE = '00007'");
    P().CarregaCliente("00007");
    tela->AnswerQuestion("Não", "possui uma pontuação de 100");
    f->findChild<QAbstractButton*>("sbGeraCreditoPontuacao")->click();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select CLPONTUACAO from AUGC0301 where CODIGO_CLIENTE = '00007'").toInt(), 100);
    // the branch list is a prompt of the interaction service: ticking branch 01 enables it for the customer
    tela->AnswerChecks({"01 - " + Valor("select trim(NOME) from EA where CODIGO = '01'").toString()});
    clica("laFilial");
    EXPECT_EQ(Conta("AUGC02HL", "where HLID = 'C' and HLCHAVE = '00007' and HLLOCAL = '01'"), 1);
}

// "%" opens the customer's special discounts by product.
TEST_F(BotoesJanelas, DescontosDiferenciadosDoCliente)
{
    QWidget* f = AbreNoRegistro(*this, "TfmClienteJuridica");
    ASSERT_NE(f, nullptr);
    NaJanelaModal janela(nullptr);
    f->findChild<QAbstractButton*>("sbProdutos")->click();
    EXPECT_TRUE(janela.titulo.startsWith(QString::fromUtf8("Descontos de Produtos para Cliente - ")))
        << janela.titulo.toStdString() << tela->MessageTexts().join("\n").toStdString();
}

// The header's "Contato" opens the customer's personal contacts in the contact register.
TEST_F(BotoesJanelas, LegendaContatoDoCliente)
{
    QWidget* f = AbreNoRegistro(*this, "TfmClienteJuridica");
    ASSERT_NE(f, nullptr);
    QString categoria, codigo;
    NaJanelaModal janela([&](QWidget* w) {
        if (auto* p = dynamic_cast<TfmPesquisa*>(w)) {
            categoria = p->VinculoCategoria;
            codigo = p->VinculoCodigo;
        }
    });
    auto* legenda = f->findChild<QLabel*>("laContato");
    ASSERT_NE(legenda, nullptr);
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(legenda, &solta);
    EXPECT_EQ(janela.titulo, "Cadastro de Contatos") << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(categoria, "C");
    EXPECT_EQ(codigo, "00007");
}

// The city window's carriers button opens the city's carriers in the grid window.
TEST_F(BotoesJanelas, TransportadorasDaCidadeNaJanelaDeGrade)
{
    Executa("insert into AUGC1601 (CODIGO, NOME) values ('0001', 'TUPA')");
    AbrirJanelaModulo("TfmCidade", ModoJanela::PrimeiroUso, "C&idades");
    ASSERT_NE(fmCidade, nullptr);
    ASSERT_TRUE(P().quCidades.Locate("CODIGO", "0001", {}));
    NaJanelaModal janela(nullptr);
    fmCidade->findChild<QAbstractButton*>("bbTransportadoras")->click();
    EXPECT_EQ(janela.titulo, "Cadastro de Cidades X Transportadoras") << tela->MessageTexts().join("\n").toStdString();
    EXPECT_FALSE(P().quCidXTransp.Active());
}

} // namespace
