// The partner register windows offscreen on a real database: a user's path through each (new code, a carrier
// with its plate, save, search, step, print), the per-kind free code, the arrows after a carrier search, the
// data change rule as a table of cases, the closing of each window, the account and postal-code pickers and
// the registration kinds; and the two prints.
#include "BancoParceiros.h"
#include "core/uJanelasModulo.h"
#include "partners/uFornecedor.h"
#include "partners/uFornecedorImpressao.h"
#include "platform/db/db.h"
#include "platform/report/Export.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "reports/uRelatorio.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Answers the partner search when it opens: types the text, searches and confirms the first row.
class RespostaPesquisaFornecedor {
public:
    // Has to exist before the click that opens the search, since that click blocks until the
    // search closes. The timer ticks inside the modal loop every 20 ms and ignores any modal
    // window that has no edTexto. The callers give the object a block of its own, so the timer
    // ends with it and cannot answer a later window.
    explicit RespostaPesquisaFornecedor(const QString& texto) : texto_(texto)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* janela = QApplication::activeModalWidget();
            if (!janela || !janela->findChild<QLineEdit*>("edTexto"))
                return;
            // Stopped before acting, so that a tick arriving while the search runs does not answer
            // a second time.
            timer_.stop();
            janela->findChild<QLineEdit*>("edTexto")->setText(texto_);
            janela->findChild<QPushButton*>("bbOk")->click();
            // In this window bbOk runs the search; the modal result set here is what closes the
            // window as confirmed.
            if (auto* f = dynamic_cast<ui::Form*>(janela))
                f->SetModalResult(ui::mrOk);
        });
        timer_.start();
    }
private:
    QString texto_;
    QTimer timer_;
};

// Fixture for the full and the simplified window. Both edit the same query, quPrestador, and share
// the global arrow filter, so neither an open window nor a filter may pass from one test to the
// next.
class JanelaFornecedor : public BancoParceiros {
protected:
    void TearDown() override
    {
        // Catches the windows that a test leaves open. For a window already closed and destroyed
        // the pointer is null, and deleting it does nothing.
        for (ui::Form* f : std::initializer_list<ui::Form*>{fmFornecedor, fmFornecedorSimplificado})
            delete f;
        // A carrier search fills this global. Left in place, it would keep the arrows of the next
        // test on carriers only.
        sFiltroCadastroFornecedor.clear();
        BancoParceiros::TearDown();
    }

public:
    // Writes straight to the table, so the window's numbering and defaults play no part. Codes are
    // text of five digits with leading zeros and are compared as such.
    void Parceiro(const QString& codigo, const QString& tipo, const QString& nome)
    {
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FJUR_FIS) values ('" + codigo + "', '" + tipo + "', '" +
                nome + "', 'J')");
    }
    // Opens the window by class name through the module registry, as registered, and then picks up
    // the global pointer of that window. Both windows derive from TfmFornecedorCadastro, which
    // lets one test body drive either of them.
    TfmFornecedorCadastro& Abre(bool simplificada = false)
    {
        AbrirJanelaModulo(simplificada ? "TfmFornecedorSimplificado" : "TfmFornecedor", ModoJanela::PrimeiroUso,
                          "Fornecedores");
        TfmFornecedorCadastro* f = simplificada ? static_cast<TfmFornecedorCadastro*>(fmFornecedorSimplificado)
                                                : static_cast<TfmFornecedorCadastro*>(fmFornecedor);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Looks the control up by object name and type. The name is printed on failure, as several
    // tests ask for controls taken from a table.
    template <class W = QWidget> W* Controle(TfmFornecedorCadastro& f, const char* nome)
    {
        W* w = f.findChild<W*>(nome);
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // Asks the tab bar and not the page: a page that is not the current one is hidden even when
    // its tab is offered.
    bool AbaVisivel(TfmFornecedorCadastro& f, const char* aba)
    {
        return f.Abas().isTabVisible(f.Abas().indexOf(Controle(f, aba)));
    }
    db::Query& Q() { return P().quPrestador; }
};

// ---------------------------------------------------------------- the user's path

struct CasoCaminho {
    const char* classe;
    bool simplificada;
    const char* tipo;
    // Empty means that the field is not filled in. The query that checks the saved row uses
    // coalesce, so null and empty text both compare equal to "".
    const char* placa;
};
class CaminhoFornecedor : public JanelaFornecedor, public ::testing::WithParamInterface<CasoCaminho> {};

TEST_P(CaminhoFornecedor, NovoSalvaPesquisaNavegaEImprime)
{
    const CasoCaminho& c = GetParam();
    ASSERT_TRUE(JanelaModuloRegistrada(c.classe));
    // Gives the new partner a predecessor: the next code becomes 00002, and the arrows have a
    // neighbour to go to.
    Parceiro("00001", "F", "AAA PRIMEIRO");
    TfmFornecedorCadastro& f = Abre(c.simplificada);
    EXPECT_EQ(f.windowTitle(), "Controle de Fornecedores / Agentes");
    EXPECT_EQ(f.objectName(), c.simplificada ? "fmFornecedorSimplificado" : "fmFornecedor");
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    f.show();
    EXPECT_TRUE(Q().Active());
    // The window opens its query without loading a partner; rows arrive with a search, a load or a
    // new record.
    EXPECT_TRUE(Q().IsEmpty());

    Controle<QPushButton>(f, "bbNovo")->click();
    EXPECT_TRUE(Controle(f, "dbedCodigo")->isEnabled());
    // The number is given before the kind is chosen. Setting FTIPO to T or V afterwards leaves it
    // alone, as the row saved under 00002 confirms.
    EXPECT_EQ(Q().FieldByName("FCOD").AsString(), "00002");
    Q().FieldByName("FTIPO").SetAsString(c.tipo);
    Q().FieldByName("FNOME").SetAsString("ZULU TRANSPORTES");
    if (*c.placa)
        Q().FieldByName("FPLACA").SetAsString(c.placa);
    Controle<QPushButton>(f, "bbSalvar")->click();
    ASSERT_EQ(Conta("AUGC0501", "where FCOD = '00002'"), 1) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select FTIPO || '|' || coalesce(FPLACA, '') from AUGC0501 where FCOD = '00002'").toString(),
              QString(c.tipo) + "|" + c.placa);
    // The code can be typed only while the record is new. Once it is saved the field is locked.
    EXPECT_FALSE(Controle(f, "dbedCodigo")->isEnabled());

    // No partner has this code, so the query moves away from 00002 and only the search can bring
    // it back.
    P().CarregaPrestador("00000");
    {
        // Lower case on purpose: "zulu" has to find ZULU TRANSPORTES.
        RespostaPesquisaFornecedor r("zulu");
        Controle<QToolButton>(f, "bbPesquisa")->click();
    }
    EXPECT_EQ(Q().FieldByName("FCOD").AsString(), "00002");
    // 00001 did not match the search text and is of another kind, yet the arrow reaches it.
    // Without a carrier filter the arrows walk the whole register, not the search result.
    Controle<QToolButton>(f, "sbAnt")->click();
    EXPECT_EQ(Q().FieldByName("FCOD").AsString(), "00001");
    Controle<QToolButton>(f, "sbProx")->click();
    EXPECT_EQ(Q().FieldByName("FCOD").AsString(), "00002");

    // the card of the partner shown, and the listing of the loaded ones
    TqrFornecedorImpressao card(Q());
    report::PreparedReport& pr = card.Prepare();
    const QString texto = pr.PageTexts(0).join('\n');
    for (const char* t : {"Cadastro do Fornecedor", "Dravento Morvanto 3", "Programa : ", "Fornecedor", "Código",
                          "00002", "ZULU TRANSPORTES", "Tipo Fornecedor", "Placa", "Página: "})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(texto.contains(RetornaSituacaoEquivalente(c.tipo, "FTIPO"))) << "the kind's text";
    report::ExportPdf(pr, Pasta() + "cadastro.pdf");
    EXPECT_TRUE(QFile::exists(Pasta() + "cadastro.pdf"));
    // Loads without a code, after which both partners are in the query; the listing has to show
    // the two names.
    P().CarregaPrestador({});
    std::unique_ptr<TqrRelatorio> l = RelatorioListagemFornecedores(Q());
    const QString listagem = l->Prepare().PageTexts(0).join('\n');
    for (const char* t : {"Relatório de Fornecedores", "Uso Geral", "Viz05", "Razão", "AAA PRIMEIRO", "ZULU TRANSPORTES",
                          "F - Fornecedor"})
        EXPECT_TRUE(listagem.contains(QString::fromUtf8(t))) << t;

    f.grab().save(Pasta() + QString(c.classe) + ".png");
    Controle<QPushButton>(f, "bbSair")->click();
    // Closing only schedules the deletion of the window. Sending the deferred events performs it
    // here, so the global pointer is null and the query closed when they are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c.simplificada ? static_cast<void*>(fmFornecedorSimplificado) : static_cast<void*>(fmFornecedor), nullptr);
    EXPECT_FALSE(Q().Active());
}

// The class name becomes the test name. One row has a plate and the other has none, so both ways
// of saving FPLACA are covered.
INSTANTIATE_TEST_SUITE_P(DuasJanelas, CaminhoFornecedor,
                         ::testing::Values(CasoCaminho{"TfmFornecedor", false, "T", "ABC-1234"},
                                           CasoCaminho{"TfmFornecedorSimplificado", true, "V", ""}),
                         [](const ::testing::TestParamInfo<CasoCaminho>& i) { return std::string(i.param.classe); });

// ---------------------------------------------------------------- codes and arrows

TEST_F(JanelaFornecedor, CodigoLivrePorTipoSoQuandoLivreNaTabela)
{
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> parceiros;   // code, kind
        const char* atual;       // the seller browsed
        const char* esperado;
        const char* esperadoNovo;   // "&Novo" numbers after the new row's default kind, a supplier
    };
    // The code is the highest of the kind plus one if nobody uses it, otherwise the highest of the
    // whole table plus one. In the first case the seller 00010 gives 00011, and a supplier gets
    // 00004 after 00003. In the third, 00002 after the seller 00001 is taken, so the table's 00007
    // leads to 00008, while 00004 is free for a supplier.
    const Caso casos[] = {
        {"proximo_do_tipo_livre", {{"00001", "F"}, {"00002", "F"}, {"00010", "V"}, {"00003", "F"}}, "00010", "00011",
         "00004"},
        {"proximo_do_tipo_ocupado", {{"00001", "V"}, {"00002", "F"}, {"00005", "F"}}, "00001", "00006", "00006"},
        {"proximo_do_tipo_ocupado_por_outro", {{"00001", "V"}, {"00002", "F"}, {"00003", "F"}, {"00007", "T"}},
         "00001", "00008", "00004"},
    };
    for (const Caso& c : casos) {
        // The highest code decides the result, so partners of the previous case must not remain.
        Executa("delete from AUGC0501");
        for (const auto& [codigo, tipo] : c.parceiros)
            Parceiro(codigo, tipo, QString("P ") + codigo);
        TfmFornecedorCadastro& f = Abre();
        f.show();
        P().CarregaPrestador(c.atual);
        Controle<QToolButton>(f, "sbProxCod")->click();
        EXPECT_EQ(Q().State(), db::DataSetState::dsInsert) << c.nome;
        EXPECT_EQ(Q().FieldByName("FCOD").AsString(), c.esperado) << c.nome;
        // Goes back to the browsed partner, so that both buttons are tried from the same starting
        // point and not from the row the first one has just begun.
        P().CarregaPrestador(c.atual);
        Controle<QPushButton>(f, "bbNovo")->click();
        EXPECT_EQ(Q().FieldByName("FCOD").AsString(), c.esperadoNovo) << c.nome << " by Novo";
        // Without this the full window would find a pending record on closing and ask whether to
        // save it.
        Q().Cancel();
        f.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(JanelaFornecedor, OperacaoOfereceAsOperacoesDeEntradaAtivas)
{
    // Rows 20, 22 and 23 must be offered: null, 'S' and empty text in OFCUPOMFISCAL all count as
    // active. Row 21 drops out because of its 'I', and row 24 because of its TIPO_OP of '1'.
    const char* operacoes[] = {"20, '5', null, '01102', 'Compra'", "21, 'A', 'I', '01917', 'Consignação inativa'",
                               "22, 'D', 'S', '01202', 'Devolução'", "23, '0', '', '01949', 'Outra entrada'",
                               "24, '1', null, '05102', 'Venda'"};
    for (const char* o : operacoes)
        Executa(QString("insert into AFVC0901 (COD_OP, TIPO_OP, OFCUPOMFISCAL, COD_NATUREZA, DESC_OP_NF) values (%1)")
                    .arg(o));
    TfmFornecedorCadastro& f = Abre();
    f.show();
    auto* operacao = Controle<ui::DBLookupComboBox>(f, "dblcOperacao");
    ASSERT_NE(operacao, nullptr);
    QStringList itens;
    for (int i = 0; i < operacao->count(); ++i)
        itens << operacao->itemText(i);
    // the list's columns by MODOPROCURAOPERACAO (none set: the CFOP and the description)
    EXPECT_EQ(itens, (QStringList{"01102 - Compra", "01202 - Devolução", "01949 - Outra entrada"}));
}

TEST_F(JanelaFornecedor, SetasSoPelosTransportadoresAposPesquisa)
{
    // Together with a search that ends on a carrier, this value produces the arrow filter. The
    // supplier 00002 lies between the two carriers as a probe: sbProx must jump from 00001 to
    // 00003, and sbAnt back again.
    Empresa("UGFORNECEDORCTB = 'T'");
    Parceiro("00001", "T", "TRANS UM");
    Parceiro("00002", "F", "FORNECEDOR DOIS");
    Parceiro("00003", "T", "TRANS TRES");
    TfmFornecedorCadastro& f = Abre();
    f.show();
    {
        RespostaPesquisaFornecedor r("trans um");
        Controle<QToolButton>(f, "bbPesquisa")->click();
    }
    ASSERT_EQ(Q().FieldByName("FCOD").AsString(), "00001");
    EXPECT_EQ(sFiltroCadastroFornecedor, " and ftipo = 'T'");
    Controle<QToolButton>(f, "sbProx")->click();
    EXPECT_EQ(Q().FieldByName("FCOD").AsString(), "00003");
    Controle<QToolButton>(f, "sbAnt")->click();
    EXPECT_EQ(Q().FieldByName("FCOD").AsString(), "00001");
}

// ---------------------------------------------------------------- the data change rule

TEST_F(JanelaFornecedor, AbasEPlacaPorTipoEParametros)
{
    struct Caso {
        const char* parametros;
        const char* tipo;
        const char* controle;        // a tab (ts…) or a control
        bool visivel;
        const char* legendaVendedor; // "" : not checked
    };
    // With 'V', a supplier has no seller tab, while kinds C and V have it under different
    // captions. With 'U', the security tab appears for kind N but not for F; with 'N' it appears
    // for F too. The plate is shown for M and not for F.
    const Caso casos[] = {
        {"UGFORNECEDORCTB = 'V'", "F", "tsVendedor", false, ""},
        {"UGFORNECEDORCTB = 'V'", "C", "tsVendedor", true, "Dados do Comprador"},
        {"UGFORNECEDORCTB = 'V'", "V", "tsVendedor", true, "Dados do Vendedor"},
        {"PVIMPEDIRVENDEDOROP = 'U'", "F", "tsSeguranca", false, ""},
        {"PVIMPEDIRVENDEDOROP = 'U'", "N", "tsSeguranca", true, ""},
        {"PVIMPEDIRVENDEDOROP = 'N'", "F", "tsSeguranca", true, ""},
        {"UGFORNECEDORCTB = 'N'", "M", "dbedPlaca", true, ""},
        {"UGFORNECEDORCTB = 'N'", "F", "dbedPlaca", false, ""},
    };
    int n = 0;
    for (const Caso& c : casos) {
        Empresa(c.parametros);
        // Gives 00001, 00002 and so on. The rows of earlier cases stay in the table, so each case
        // needs a code of its own.
        const QString codigo = QString("%1").arg(++n, 5, 10, QChar('0'));
        Parceiro(codigo, c.tipo, "P");
        TfmFornecedorCadastro& f = Abre();
        f.show();
        P().CarregaPrestador(codigo);
        // Called directly, so that the rule has certainly run for the partner just loaded before
        // the controls are looked at.
        f.dsPrestadorDataChange();
        QWidget* w = Controle(f, c.controle);
        // Names starting with "ts" are pages and are asked of the tab bar. For other controls
        // isVisible is true only if all their parents are shown as well, hence the f.show() above.
        const bool visivel = QString(c.controle).startsWith("ts") ? AbaVisivel(f, c.controle) : w->isVisible();
        EXPECT_EQ(visivel, c.visivel) << c.parametros << " " << c.tipo << " " << c.controle;
        if (*c.legendaVendedor) {
            EXPECT_EQ(f.Abas().tabText(f.Abas().indexOf(Controle(f, "tsVendedor"))), c.legendaVendedor);
        }
        f.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A row sets just one of the two parameters. Without this reset the 'V' of the third row
        // would still hold in the fourth, which sets only PVIMPEDIRVENDEDOROP.
        Empresa("UGFORNECEDORCTB = 'N', PVIMPEDIRVENDEDOROP = 'N'");
    }
}

TEST_F(JanelaFornecedor, SimplificadaMostraAsAbasDoTipo)
{
    struct Caso {
        const char* tipo;
        bool vendedor, compra, transporte;
    };
    int n = 0;
    // Kind D shows none of the three tabs, M only transport, F purchase and transport, and V only
    // the seller's. The internet tab stays hidden for all four.
    for (const Caso& c : {Caso{"D", false, false, false}, Caso{"M", false, false, true}, Caso{"F", false, true, true},
                          Caso{"V", true, false, false}}) {
        const QString codigo = QString("%1").arg(++n, 5, 10, QChar('0'));
        Parceiro(codigo, c.tipo, "P");
        TfmFornecedorCadastro& f = Abre(true);
        f.show();
        P().CarregaPrestador(codigo);
        f.dsPrestadorDataChange();
        EXPECT_EQ(AbaVisivel(f, "tsVendedor"), c.vendedor) << c.tipo;
        EXPECT_EQ(AbaVisivel(f, "tsCompra"), c.compra) << c.tipo;
        EXPECT_EQ(AbaVisivel(f, "tsTransporte"), c.transporte) << c.tipo;
        EXPECT_FALSE(AbaVisivel(f, "tsInternet"));
        // isVisibleTo asks whether the control would show if its page did. The check therefore
        // holds for D and V too, whose transport tab is hidden, and does not depend on the current
        // tab.
        EXPECT_TRUE(Controle(f, "dbedPlacaTransporte")->isVisibleTo(Controle(f, "tsTransporte")));
        EXPECT_FALSE(Controle(f, "dbedJuros")->isVisibleTo(&f));
        f.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(JanelaFornecedor, LinhasDeProdutosPorAplicacao)
{
    for (const char* aplicacao : {"N", "C"}) {
        Empresa(QString("PRAPLICACAO = '%1'").arg(aplicacao));
        TfmFornecedorCadastro& f = Abre();
        // The window is never shown here, so the columns have to be chosen while it opens. That is
        // also why it is opened anew for each value of PRAPLICACAO.
        ui::DBGrid* g = Controle<ui::DBGrid>(f, "dbgdLinhaProdutos");
        QStringList campos;
        for (int i = 0; i < g->ColumnCount(); ++i)
            campos << g->Columns(i).FieldName;
        EXPECT_EQ(campos, QString(aplicacao) == "C" ? QStringList({"PNCODIGO", "PNDESCRICAO", "ENCODIGO", "ENDESCRICAO"})
                                                    : QStringList{"LBDESCRICAO"});
        f.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---------------------------------------------------------------- closing

TEST_F(JanelaFornecedor, FecharPerguntaNaCompletaECancelaNaSimplificada)
{
    Parceiro("00001", "F", "ANTIGO");
    TfmFornecedorCadastro& f = Abre();
    f.show();
    P().CarregaPrestador("00001");
    Q().Edit();
    Q().FieldByName("FNOME").SetAsString("NOVO NOME");
    // Registered before Close, which asks the question while closing. "Sim" must write the pending
    // name to the table.
    tela->AnswerQuestion("Sim", "Deseja Salvar Alterações?");
    f.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Valor("select FNOME from AUGC0501 where FCOD = '00001'").toString(), "NOVO NOME");

    TfmFornecedorCadastro& s = Abre(true);
    s.show();
    P().CarregaPrestador("00001");
    Q().Edit();
    Q().FieldByName("FNOME").SetAsString("DESCARTADO");
    // The simplified window drops the edit without asking: the history must not grow, and the
    // table keeps NOVO NOME from the first half.
    const int perguntas = tela->History().size();
    s.Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tela->History().size(), perguntas) << "no question";
    EXPECT_EQ(Valor("select FNOME from AUGC0501 where FCOD = '00001'").toString(), "NOVO NOME");
}

// ---------------------------------------------------------------- pickers

TEST_F(JanelaFornecedor, TiposDeInscricao)
{
    Parceiro("00001", "F", "P");
    TfmFornecedorCadastro& f = Abre();
    f.show();
    P().CarregaPrestador("00001");
    struct Caso { int item; const char* ie; const char* indicador; };
    // All choices act on the same open record, so their order matters: item 3 comes after 2 and
    // has to clear the NÃOCONTRIBUINTE left there while keeping indicator 9. Item 0 then brings
    // the indicator to 1.
    for (const Caso& c : {Caso{1, "ISENTO", "2"}, Caso{2, "NÃOCONTRIBUINTE", "9"}, Caso{3, "", "9"}, Caso{0, "", "1"}}) {
        f.TipoInscricao(c.item);
        EXPECT_EQ(Q().FieldByName("FIE").AsString(), QString::fromUtf8(c.ie)) << c.item;
        EXPECT_EQ(Q().FieldByName("FOINDIEDEST").AsString(), c.indicador) << c.item;
    }
    Q().Cancel();
}

TEST_F(JanelaFornecedor, CEPPreencheORuaQuandoVazioEPerguntaQuandoLongo)
{
    // The picker is a global function that can be replaced. The previous one is kept and put back
    // at the end, since the replacement would otherwise stay for later tests.
    auto anterior = ServicoSelecionaCEP();
    ServicoSelecionaCEP() = [](QString& cep, QString& rua, QString& bairro, QString& cidade, QString& uf) {
        cep = "01310100";
        rua = "AVENIDA PAULISTA";
        bairro = "BELA VISTA";
        cidade = "SAO PAULO";
        uf = "SP";
        return true;
    };
    struct Caso {
        const char* fendereco;
        const char* foendereco;
        const char* resposta;       // "" : no question expected
        const char* esperado;       // FOENDERECO afterwards
    };
    // An empty address and the three characters of "R 1" are replaced without a question. The 14
    // characters of "RUA ANTIGA, 10" bring one up, and the answer decides whether FOENDERECO
    // changes.
    const Caso casos[] = {
        {"", "", "", "AVENIDA PAULISTA"},
        {"R 1", "", "", "AVENIDA PAULISTA"},
        {"RUA ANTIGA, 10", "RUA ANTIGA", "Não", "RUA ANTIGA"},
        {"RUA ANTIGA, 10", "RUA ANTIGA", "Sim", "AVENIDA PAULISTA"},
    };
    Parceiro("00001", "F", "P");
    TfmFornecedorCadastro& f = Abre();
    f.show();
    for (const Caso& c : casos) {
        // No where clause is needed, as the table holds a single partner. The load that follows is
        // what brings the new values into the query.
        Executa(QString("update AUGC0501 set FENDERECO = '%1', FOENDERECO = '%2'").arg(c.fendereco, c.foendereco));
        P().CarregaPrestador("00001");
        const int antes = tela->History().size();
        if (*c.resposta)
            tela->AnswerQuestion(QString::fromUtf8(c.resposta), "sobrescrever");
        f.Pesquisar("bbPesqCEP");
        // A question adds to the history, so growth must occur exactly in the rows that have an
        // answer.
        EXPECT_EQ(tela->History().size() > antes, *c.resposta != 0) << c.fendereco;
        EXPECT_EQ(Q().FieldByName("FOENDERECO").AsString(), c.esperado) << c.fendereco << " " << c.resposta;
        // Holds after "Não" as well: the answer protects FOENDERECO only, and FENDERECO takes the
        // new street in every case.
        EXPECT_EQ(Q().FieldByName("FENDERECO").AsString(), "AVENIDA PAULISTA");
        // The picker returns eight bare digits, 01310100; the field receives them with the hyphen.
        EXPECT_EQ(Q().FieldByName("FCEP").AsString(), "01310-100");
        Q().Cancel();
    }
    ServicoSelecionaCEP() = anterior;
}

} // namespace
