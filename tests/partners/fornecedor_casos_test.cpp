// The partner register window, the information request to a manufacturer and the partner prints with the
// seller's flex account, case by case as a clerk meets them.
#include "BancoParceiros.h"
#include "auxiliary/uDmOut.h"
#include "partners/uFornecedor.h"
#include "partners/uFornecedorImpressao.h"
#include "partners/uFornecedorInfo.h"
#include "platform/db/db.h"
#include "platform/os/Protect.h"
#include "platform/report/Report.h"
#include "reports/uRelatorio.h"
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the partner windows and prints through the methods a click would reach, then compares
// dataset fields, table columns, shown messages or report texts. Prompts raised during an action
// are answered by tela, so a test scripts its answers before it starts that action. Grava puts
// rows straight into the table, Abre creates a window, and P() loads the partner that window and
// reports work on. Two derived fixtures add a seller with a flex balance and the information
// request window.
class CasosFornecedor : public BancoParceiros {
public:
    void TearDown() override
    {
        // The window goes before the base teardown, so it does not outlive what that teardown
        // clears away.
        janela.reset();
        BancoParceiros::TearDown();
    }
    template <class J>
    TfmFornecedorCadastro& Abre()
    {
        // Any J must derive from TfmFornecedorCadastro, since the base pointer owns it. A second
        // call in the same test would destroy the earlier window.
        janela = std::make_unique<J>();
        janela->Show();
        // Activation is called by hand and the waiting events are delivered, so the test receives
        // a window with that work behind it.
        janela->FormActivate();
        QApplication::processEvents();
        return *janela;
    }
    db::Query& q() { return P().quPrestador; }
    db::Field& F(const char* nome) { return q().FieldByName(nome); }
    // colunas and valores belong together and must list the same number of entries in the same
    // order. The first three values get their quotes here, while valores is pasted as it stands,
    // so texts in it carry their own quotes.
    void Grava(const QString& codigo, const QString& nome, const QString& tipo, const QString& colunas = {},
               const QString& valores = {})
    {
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO" + (colunas.isEmpty() ? QString() : ", " + colunas) +
                ") values ('" + codigo + "', '" + nome + "', '" + tipo + "'" +
                (valores.isEmpty() ? QString() : ", " + valores) + ")");
    }
    QString Coluna(const QString& codigo, const QString& coluna)
    {
        return Valor("select " + coluna + " from AUGC0501 where FCOD = '" + codigo + "'").toString();
    }
    // Swallows db::EAbort alone, the exception by which an action stops quietly. Another exception
    // type still leaves the test as a failure. The checks after a Faz call therefore run whether
    // or not the action was cut short.
    template <class A>
    void Faz(A acao)
    {
        try {
            acao();
        } catch (const db::EAbort&) {
        }
    }
    static QString Textos(report::Report& r)
    {
        report::PreparedReport& p = r.Prepare();
        // Reads page index 0, so a text that falls on a later page would not be found.
        return p.PageTexts(0).join("|");
    }
    std::unique_ptr<TfmFornecedorCadastro> janela;
};

// ---------------------------------------------------------------- the register window

TEST_F(CasosFornecedor, CodigoDisponivelENumeradoPeloTipo)
{
    // Suppliers end at 00010 and the carrier sits at 00005, so a number taken by type differs from
    // one taken over the whole table.
    Grava("00001", "FORNECEDOR UM", "F");
    Grava("00010", "FORNECEDOR DEZ", "F");
    Grava("00005", "TRANSPORTADORA", "T");
    TfmFornecedorCadastro& j = Abre<TfmFornecedor>();
    P().CarregaPrestador("00005");
    j.sbProxCodClick();
    // The highest carrier plus one (00006) is free in the whole table: it wins over the table's 00011.
    EXPECT_EQ(q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(F("FCOD").AsString(), "00006");
    // Drops the pending insert before another partner is loaded. 00006 was not posted, so the next
    // search again sees just the three rows above.
    q().Cancel();
    P().CarregaPrestador("00001");
    j.sbProxCodClick();
    EXPECT_EQ(F("FCOD").AsString(), "00011");   // suppliers: 00011 is free
}

TEST_F(CasosFornecedor, TipoDeInscricaoEscreveInscricaoEIndicador)
{
    Grava("00001", "FORNECE", "F");
    TfmFornecedorCadastro& j = Abre<TfmFornecedor>();
    P().CarregaPrestador("00001");
    struct Caso { int item; const char* fie; const char* indicador; };
    // Item 0 follows item 2 deliberately: FIE holds a text by then, so the empty result proves
    // that the old value is cleared. Item 3 also leaves FIE empty but has to move the indicator
    // from 1 back to 9.
    for (const Caso& c : {Caso{1, "ISENTO", "2"}, Caso{2, "NÃOCONTRIBUINTE", "9"}, Caso{0, "", "1"},
                          Caso{3, "", "9"}}) {
        j.TipoInscricao(c.item);
        EXPECT_EQ(F("FIE").AsString(), QString::fromUtf8(c.fie)) << c.item;
        EXPECT_EQ(F("FOINDIEDEST").AsString(), c.indicador) << c.item;
    }
}

TEST_F(CasosFornecedor, FecharAJanelaCompletaEmEdicaoPergunta)
{
    Grava("00001", "ANTES", "F");
    TfmFornecedorCadastro& j = Abre<TfmFornecedor>();
    P().CarregaPrestador("00001");
    q().Edit();
    F("FNOME").SetAsString("DEPOIS");
    // Answering "Sim" makes Close post the open edit. The name is then read from the table, not
    // from the query, which is closed along with the window.
    tela->AnswerQuestion("Sim", "Deseja Salvar Alterações?");
    j.Close();
    EXPECT_EQ(Coluna("00001", "FNOME"), "DEPOIS");
    EXPECT_FALSE(q().Active());
}

TEST_F(CasosFornecedor, FecharASimplificadaEmEdicaoCancelaSemPerguntar)
{
    Grava("00001", "ANTES", "F");
    TfmFornecedorCadastro& j = Abre<TfmFornecedorSimplificado>();
    P().CarregaPrestador("00001");
    q().Edit();
    F("FNOME").SetAsString("DEPOIS");
    // No answer is scripted here. The empty history shows that nothing was asked, and the old name
    // in the table shows that the edit was dropped.
    j.Close();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Coluna("00001", "FNOME"), "ANTES");
}

TEST_F(CasosFornecedor, CepEscolhidoPreencheOEnderecoComHifen)
{
    Grava("00001", "FORNECE", "F");
    // ServicoSelecionaCEP gives access to a replaceable function that outlives this test, so the
    // current one is kept and put back later.
    auto antes = ServicoSelecionaCEP();
    ServicoSelecionaCEP() = [](QString& cep, QString& rua, QString& bairro, QString& cidade, QString& uf) {
        cep = "86010000";
        rua = "RUA SERGIPE";
        bairro = "CENTRO";
        cidade = "LONDRINA";
        uf = "PR";
        // True reports that an address was chosen; the five references carry it back to the
        // window.
        return true;
    };
    TfmFornecedorCadastro& j = Abre<TfmFornecedor>();
    P().CarregaPrestador("00001");
    Faz([&] { j.Pesquisar("bbPesqCEP"); });
    // Restored before the checks. An EAbort from the search cannot skip this line, because Faz
    // catches it.
    ServicoSelecionaCEP() = antes;
    EXPECT_EQ(F("FENDERECO").AsString(), "RUA SERGIPE");
    EXPECT_EQ(F("FBAIRRO").AsString(), "CENTRO");
    EXPECT_EQ(F("FCIDADE").AsString(), "LONDRINA");
    EXPECT_EQ(F("FUF").AsString(), "PR");
    // The service returned eight plain digits, 86010000; the field gets the hyphen after the
    // fifth.
    EXPECT_EQ(F("FCEP").AsString(), "86010-000");
}

TEST_F(CasosFornecedor, TransformarEmClienteGuardaOVinculo)
{
    Grava("00001", "VIRA CLIENTE", "F");
    TfmFornecedorCadastro& j = Abre<TfmFornecedor>();
    P().CarregaPrestador("00001");
    tela->CancelUnscripted = true;
    tela->AnswerQuestion("Sim", "Deseja converter o registro corrente para o cadastro de clientes?");
    Faz([&] { j.sbTransformarClienteClick(); });
    // The new customer's code is not assumed. It is read from the partner's link column, and the
    // same code must then find the customer row and end the success message.
    const QString cliente = Coluna("00001", "CLCODIGO");
    ASSERT_FALSE(cliente.isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_EQ(Valor("select NOME from AUGC0301 where CODIGO_CLIENTE = '" + cliente + "'").toString(), "VIRA CLIENTE");
    EXPECT_TRUE(tela->MessageTexts().contains("Operação efetuada com sucesso! Cadastro do Cliente código " + cliente))
        << tela->MessageTexts().join("\n").toStdString();
}

TEST_F(CasosFornecedor, SalvarGravaOPrestadorEOsDescendentes)
{
    Grava("00001", "GERENTE", "V");
    Grava("00002", "VENDEDOR", "V");
    TfmFornecedorCadastro& j = Abre<TfmFornecedor>();
    P().CarregaPrestador("00001");
    // The descendants are a separate query, loaded for the same partner before a row is appended
    // to it.
    P().CarregaPrestadorItem("00001");
    q().Edit();
    F("FNOME").SetAsString("GERENTE B");
    P().quPrestIt.Append();
    P().quPrestIt.FieldByName("FOCODIGODESCENDENTE").SetAsString("00002");
    // Neither query was posted by the test, so this click has to save both. The new descendant's
    // FOCODIGO was not set either, yet the row must end up under 00001.
    j.bbSalvarClick();
    EXPECT_EQ(Coluna("00001", "FNOME"), "GERENTE B");
    EXPECT_EQ(Conta("AUGC05VD", "where FOCODIGO = '00001' and FOCODIGODESCENDENTE = '00002'"), 1);
}

// ---------------------------------------------------------------- prints and the flex account

TEST_F(CasosFornecedor, ListagemEFichaDoFornecedor)
{
    Grava("00001", "ALFA PECAS", "F", "FFONE1, FCNPJ_CIC, FOBS2, FCIDADE", "'4333334444', '11.222.333/0001-81', "
                                                                            "'alfa@pecas.com', 'LONDRINA'");
    P().CarregaPrestador("00001");
    // Takes the type as the field displays it, so the check follows the shown text instead of the
    // stored "F".
    const QString tipo = F("FTIPO").DisplayText();
    auto lista = RelatorioListagemFornecedores(q());
    const QString l = Textos(*lista);
    for (const QString& t : {QString("Relatório de Fornecedores"), QString("Código"), QString("Razão"),
                             QString("Telefone"), QString("CPF/CNPJ"), QString("Email"), QString("ALFA PECAS"),
                             QString("alfa@pecas.com"), tipo})
        EXPECT_TRUE(l.contains(t)) << t.toStdString() << " in " << l.toStdString();
    // The same loaded query serves both prints. The texts are looked up anywhere on the page, so
    // their order is not checked.
    TqrFornecedorImpressao ficha(q());
    const QString f = Textos(ficha);
    for (const QString& t : {QString("Cadastro do Fornecedor"), QString("Dravento Morvanto 3"), QString("Fornecedor"),
                             QString("Tipo Fornecedor"), QString("LONDRINA"), QString("ALFA PECAS"), QString("Página: ")})
        EXPECT_TRUE(f.contains(t)) << t.toStdString() << " in " << f.toStdString();
}

// Gives the tests a seller 00001 whose flex balance starts at 100 and a password for adjusting it.
// An adjustment changes the balance in AUGC0501 and normally logs a row in AVEC85ITDS; the tests
// look at both places.
class FlexVendedor : public CasosFornecedor {
public:
    // The seller must be in the table by the time the base SetUp returns, because SetUp loads it
    // right after that.
    void LinhasDeTodoCaso() override
    {
        Grava("00001", "VENDEDOR FLEX", "V", "FOSALDOTABELAFLEX", "100");
    }
    void SetUp() override
    {
        CasosFornecedor::SetUp();
        // The setting holds the hash of the password, while the tests type the plain "flex".
        Empresa("SENHAMORREL = '" + os::HashPassword("flex") + "'");
        P().CarregaPrestador("00001");
    }
    // Writes a log row directly, bypassing the adjustment routine. The markers are filled by
    // number and not by position: the seventh arg is the product, though %7 stands before %3 in
    // the text. dia is written month first, so "03/05/2026 10:00" is the 5th of March.
    void Entrada(int codigo, const QString& tipo, double debito, double credito, double valor, const QString& dia)
    {
        Executa(QString("insert into AVEC85ITDS (ITDSCODIGO, ITDSTIPO, VECODIGO, ITSEQUENCIA, FCOD, PRCODIGO, "
                        "ITDSVALORDEBITO, ITDSVALORCREDITO, ITDSVALOR, ITDATA) values (%1, '%2', '00000', 1, '00001', "
                        "'%7', %3, %4, %5, '%6')")
                    .arg(codigo).arg(tipo).arg(debito).arg(credito).arg(valor).arg(dia)
                    .arg(tipo == "A" ? "ACERTO" : "P1"));   // only an adjustment is of the product ACERTO
    }
    QString UltimaEntrada()
    {
        // The highest code is the latest entry. The casts fix two decimals, so 70 reads "70.00",
        // and a null column would empty the whole string.
        return Valor("select ITDSTIPO || '|' || cast(ITDSVALORDEBITO as numeric(15,2)) || '|' || "
                     "cast(ITDSVALORCREDITO as numeric(15,2)) || '|' || cast(ITDSVALOR as numeric(15,2)) || '|' || "
                     "PRCODIGO || '|' || VECODIGO from AVEC85ITDS order by ITDSCODIGO desc rows 1")
            .toString();
    }
};

TEST_F(FlexVendedor, AcertoParaMenosLancaDebito)
{
    // The answers stand in the order of the prompts: the password, then the new balance. The
    // number is the target and not the difference.
    tela->AnswerPassword("flex").AnswerNumber(30);
    Faz([&] { AcertaSaldoTabelaFlex(q()); });
    EXPECT_EQ(UltimaEntrada(), "A|70.00|0.00|30.00|ACERTO|00000");   // 100 - 30
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501").toDouble(), 30.0);
}

TEST_F(FlexVendedor, AcertoParaMaisLancaCredito)
{
    tela->AnswerPassword("flex").AnswerNumber(250);
    Faz([&] { AcertaSaldoTabelaFlex(q()); });
    // From 100 to 250 the credit is 150, while ITDSVALOR again keeps the new balance.
    EXPECT_EQ(UltimaEntrada(), "A|0.00|150.00|250.00|ACERTO|00000");
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501").toDouble(), 250.0);
}

TEST_F(FlexVendedor, AcertoAoMesmoValorLancaZeros)
{
    tela->AnswerPassword("flex").AnswerNumber(100);
    Faz([&] { AcertaSaldoTabelaFlex(q()); });
    // An unchanged balance is still logged, with the debit and credit columns at zero.
    EXPECT_EQ(UltimaEntrada(), "A|0.00|0.00|100.00|ACERTO|00000");
}

TEST_F(FlexVendedor, SenhaErradaNaoLancaNada)
{
    // No number is scripted, since a wrong password has to stop the routine before it asks for
    // one.
    tela->AnswerPassword("outra");
    Faz([&] { AcertaSaldoTabelaFlex(q()); });
    EXPECT_EQ(Conta("AVEC85ITDS"), 0);
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501").toDouble(), 100.0);
    const QString m = tela->LastMessage();
    // Either line break is accepted between the two sentences.
    EXPECT_TRUE(m == "Aviso: Operação Abortada.\nA Senha Informada não é Válida!" ||
                m == "Aviso: Operação Abortada.\rA Senha Informada não é Válida!")
        << m.toStdString();
}

TEST_F(FlexVendedor, ValorNegativoNaoLanca)
{
    // -1 passes the password but is refused as a balance, so no entry appears.
    tela->AnswerPassword("flex").AnswerNumber(-1);
    Faz([&] { AcertaSaldoTabelaFlex(q()); });
    EXPECT_EQ(Conta("AVEC85ITDS"), 0);
}

TEST_F(FlexVendedor, ProdutoAcertoSemFlexNaoLancaMasGravaOSaldo)
{
    // The "N" on this product turns off the log entry but not the new balance. The other
    // adjustment cases insert no such product and still get their entry.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRTABELAFLEX) values ('ACERTO', 'ACERTO', 'N')");
    tela->AnswerPassword("flex").AnswerNumber(40);
    Faz([&] { AcertaSaldoTabelaFlex(q()); });
    EXPECT_EQ(Conta("AVEC85ITDS"), 0);
    EXPECT_DOUBLE_EQ(Valor("select FOSALDOTABELAFLEX from AUGC0501").toDouble(), 40.0);
}

TEST_F(FlexVendedor, SaldoAnteriorPartedoUltimoAcerto)
{
    // Adjustment of 100 on the 1st, credit 10 on the 5th, debit 30 on the 6th; start on the 10th:
    // A sets 100, C adds 10, D takes 30 -> 80. An entry after the start does not count.
    Entrada(1, "A", 0, 0, 100, "03/01/2026 10:00");
    Entrada(2, "C", 0, 10, 10, "03/05/2026 10:00");
    Entrada(3, "D", 30, 0, 30, "03/06/2026 10:00");
    // If this row counted, the result would be 30 instead of 80.
    Entrada(4, "D", 50, 0, 50, "03/12/2026 10:00");
    EXPECT_DOUBLE_EQ(SaldoAnteriorTabelaFlex("00001", QDateTime(QDate(2026, 3, 10), QTime(0, 0))), 80.0);
}

TEST_F(FlexVendedor, SemAcertoAntesDoInicioOSaldoAnteriorEZero)
{
    Entrada(2, "C", 0, 10, 10, "03/05/2026 10:00");
    // The credit of 10 has no adjustment to build on and is ignored. The 100 stored in the
    // seller's row is not used as a starting point either.
    EXPECT_DOUBLE_EQ(SaldoAnteriorTabelaFlex("00001", QDateTime(QDate(2026, 3, 10), QTime(0, 0))), 0.0);
}

TEST_F(FlexVendedor, AcertoZeradoNaoAplicaOsMovimentos)
{
    // The adjustment exists but sets zero. Adding the later credit would give 10, while the
    // expected result is 0.
    Entrada(1, "A", 0, 0, 0, "03/01/2026 10:00");
    Entrada(2, "C", 0, 10, 10, "03/05/2026 10:00");
    EXPECT_DOUBLE_EQ(SaldoAnteriorTabelaFlex("00001", QDateTime(QDate(2026, 3, 10), QTime(0, 0))), 0.0);
}

TEST_F(FlexVendedor, PeriodoCanceladoAvisaENaoImprime)
{
    tela->Cancel(ui::PromptKind::Date);
    Faz([&] { RelatorioTabelaFlex(q()); });
    EXPECT_EQ(tela->LastMessage(), "Data informada inválida.");
    int datas = 0;
    for (const ui::Shown& s : tela->History())
        datas += s.kind == ui::PromptKind::Date;
    // The comparison adds 1 for a date prompt and 0 for another kind. One in total means that the
    // first cancel ends the report, with no second date asked for.
    EXPECT_EQ(datas, 1);
}

// ---------------------------------------------------------------- the information request

class CasosRequisicaoInfo : public CasosFornecedor {
public:
    void TearDown() override
    {
        // Released first, before the inherited teardown that the other window also goes through.
        info.reset();
        CasosFornecedor::TearDown();
    }
    std::unique_ptr<TfmFornecedorInfo> info;
};

TEST_F(CasosRequisicaoInfo, NovaRecuperaADaUltimaSemItens)
{
    ASSERT_NE(dmOut, nullptr);
    // Contact and e-mail differ from those of the old request below, so the checks can tell which
    // source won.
    Grava("00001", "FABRICANTE", "F", "FCONTATO, FOBS2", "'CONTATO DO CADASTRO', 'cad@fab.com'");
    Executa("insert into ACEC11IN (INCODIGO, INID, FOCODIGO, INCONTATO, INASSUNTO, INEMAIL, INTEXTO, INOBSERVACAO) "
            "values (3, 'P', '00001', 'JOANA', 'PECAS', 'joana@fab.com', 'PREZADOS', 'URGENTE')");
    Executa("insert into ACEC11INIT (INCODIGO, INITSEQUENCIA, INITDUVIDA) values (3, 1, 'PRECO')");
    info = std::make_unique<TfmFornecedorInfo>();
    info->Show();
    info->FormActivate();
    tela->AnswerQuestion("Sim", "Deseja recuperar dados da última requisição?");
    Faz([&] { info->bbNovoClick(); });
    db::DataSet& r = dmOut->quInfo;
    EXPECT_EQ(r.State(), db::DataSetState::dsInsert);
    // The last request has number 3, so the new one gets 4.
    EXPECT_EQ(r.FieldByName("INCODIGO").AsInteger(), 4);
    EXPECT_EQ(r.FieldByName("FOCODIGO").AsString(), "00001");
    // The kept values are written over the ones the supplier's rule copies.
    EXPECT_EQ(r.FieldByName("INCONTATO").AsString(), "JOANA");
    EXPECT_EQ(r.FieldByName("INEMAIL").AsString(), "joana@fab.com");
    EXPECT_EQ(r.FieldByName("INASSUNTO").AsString(), "PECAS");
    EXPECT_EQ(r.FieldByName("INTEXTO").AsString(), "PREZADOS");
    EXPECT_EQ(r.FieldByName("INOBSERVACAO").AsString(), "URGENTE");
    // The old request has one item, and it must not come along with the header.
    EXPECT_EQ(dmOut->quInfoIt.RecordCount(), 0);
}

TEST_F(CasosRequisicaoInfo, NovaSemRecuperarComecaVazia)
{
    ASSERT_NE(dmOut, nullptr);
    Executa("insert into ACEC11IN (INCODIGO, INID, INASSUNTO) values (3, 'P', 'PECAS')");
    info = std::make_unique<TfmFornecedorInfo>();
    info->Show();
    info->FormActivate();
    tela->AnswerQuestion("Não", "Deseja recuperar dados da última requisição?");
    Faz([&] { info->bbNovoClick(); });
    EXPECT_EQ(dmOut->quInfo.FieldByName("INASSUNTO").AsString(), "");
    // The "P" is set on a new request even when nothing is recovered.
    EXPECT_EQ(dmOut->quInfo.FieldByName("INID").AsString(), "P");
}

TEST_F(CasosRequisicaoInfo, CartaComOsItensDaRequisicao)
{
    ASSERT_NE(dmOut, nullptr);
    // The city that opens the letter's date line comes from the company settings, not from the
    // request.
    Empresa("CIDADE = 'LONDRINA'");
    Executa("insert into ACEC11IN (INCODIGO, INID, INCONTATO, INASSUNTO, INTEXTO, INOBSERVACAO) "
            "values (3, 'P', 'JOANA', 'PECAS', 'PREZADOS SENHORES', 'URGENTE')");
    Executa("insert into ACEC11INIT (INCODIGO, INITSEQUENCIA, PRCODIGO, INITDESCRICAO, INITDUVIDA, INITIDENTIFICACAO) "
            "values (3, 1, 'P1', 'FILTRO', ' (X) Preço ;', 'CARRO 7')");
    // Fills quInfo and quInfoIt together; the letter takes its header from the first and its items
    // from the second.
    dmOut->CarregaRequisicaoInformacao(3);
    TqrFornecedorInfoImp carta(dmOut->quInfo, dmOut->quInfoIt);
    const QString t = Textos(carta);
    // The braced list needs one element type, hence the QString around the plain texts. The last
    // entry expects an unbroken line of 86 equal signs.
    for (const QString& e : {"LONDRINA, " + QDate::currentDate().toString("dd/MM/yyyy"), QString("Ref.:"),
                             QString("PECAS"), QString("Att.: "), QString("JOANA"), QString("PREZADOS SENHORES"),
                             QString("URGENTE"), QString("Produto:"), QString("FILTRO"), QString("Informar:"),
                             QString("CARRO 7"), QString("Atenciosamente"), QString(86, '=')})
        EXPECT_TRUE(t.contains(e)) << e.toStdString() << " in " << t.toStdString();
}

} // namespace
