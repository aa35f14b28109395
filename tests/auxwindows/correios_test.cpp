// The postal price and deadline client and the shipping-value windows against a local recorded stand-in of the
// service: the request as written, the answers paired by code, faults listed, values written per band.
#include "ApoioMenu.h"
#include "BancoJanelas.h"
#include "auxwindows/uCadIntervaloCep.h"
#include "auxwindows/uCadValorServicos.h"
#include "auxwindows/uWSCorreios.h"
#include "core/uSessao.h"
#include "platform/net/Errors.h"
#include "platform/os/Settings.h"
#include "shared/uMensagens.h"
#include "shared/uProgresso.h"
#include "support/EscolhaNaPesquisa.h"
#include <QComboBox>
#include <QFile>
#include <QProcess>

namespace {

QString N(const char* c) { return QString("cast(%1 as numeric(12,2))").arg(c); }
QString I(const char* c) { return QString("cast(%1 as integer)").arg(c); }

// Owns the server process for as long as the object lives. A port of 0 means that it did not start
// or did not announce itself.
class ServidorCorreios {
public:
    // Starts the script with the file in which it records requests and a mode that selects how it
    // answers. The script path is built from MOR3_SOURCE_DIR, so that variable must name the
    // source tree.
    ServidorCorreios(const QString& registro, const QString& modo = {})
    {
        p.setProgram("/usr/bin/python3");
        p.setArguments({qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/http_precoprazo.py",
                        registro, modo});
        p.start();
        // The server prints its port as the first line. The empty loop waits for a complete line,
        // since a partial one would give a wrong number. When a wait of ten seconds brings
        // nothing, the loop ends and the empty line converts to 0.
        if (p.waitForStarted(10000))
            while (!p.canReadLine() && p.waitForReadyRead(10000)) {
            }
        porta = p.readLine().trimmed().toInt();
    }
    // Waits after the kill, so that the process has ended before its QProcess is destroyed.
    ~ServidorCorreios()
    {
        p.kill();
        p.waitForFinished(5000);
    }
    QString Endereco() const { return QString("http://127.0.0.1:%1/calculador/CalcPrecoPrazo.asmx").arg(porta); }
    int porta = 0;

private:
    QProcess p;
};

// The progress as the refresh drives it.
class ProgressoGravado final : public IBarraProgresso {
public:
    void PGDefineNiveis(int) override {}
    // Keeps the second argument, which the refresh passes as the maximum of the phase; the texts
    // are kept in the order they arrive.
    void PGIniciaFaseManual(const QString&, int m, int, int) override { maximo = m; }
    void PGAtualizaFaseManual(const QString& texto, int, int) override { textos << texto; }
    void PGAtiva() override {}
    void PGDesativa() override { desativado = true; }
    int maximo = 0;
    QStringList textos;
    bool desativado = false;
};
class ListaGravada final : public IListaMensagens {
public:
    void LMAdicionaMensagem(const QString& texto) override { linhas << texto; }
    QStringList linhas;
};

class Correios : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC80ECIC (ICCODIGO, ICDESCRICAO, ICCEPCONSULTA) values (1, 'CAPITAL RJ', '20040-002')");
        Executa("insert into AUGC80ECIC (ICCODIGO, ICDESCRICAO, ICCEPCONSULTA) values (2, 'INTERIOR SP', '13010-111')");
    }
    void SetUp() override
    {
        BancoJanelas::SetUp();
        Empresa("CEP = '01310-100'");
    }
    // The interval window survives its own closing, so it is deleted explicitly. The server stops
    // before the base class tears down, because it records into the test's folder.
    void TearDown() override
    {
        FechaJanelasEPrincipal();
        delete fmCadIntervaloCep;   // "Sa&ir" keeps it
        servidor.reset();
        BancoJanelas::TearDown();
    }
    // Starts the server in the given mode and points the client's address setting at its port. An
    // existing server is replaced by the assignment. The ASSERT leaves only this function, not the
    // test that called it.
    void Inicia(const QString& modo = {})
    {
        servidor = std::make_unique<ServidorCorreios>(pasta.filePath("pedidos.txt"), modo);
        ASSERT_GT(servidor->porta, 0);
        os::WriteSetting("Software/Drave/Mor3/Correios/Endereco", servidor->Endereco());
    }
    // One line for each request received. A file that cannot be opened, as when no request has
    // been made yet, gives an empty list.
    QStringList Pedidos()
    {
        QFile f(pasta.filePath("pedidos.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Stores a contract, which changes the services offered and adds the login to the request. The
    // dataset is closed at the end, so that the next user opens it and reads the saved row.
    void Contrato()
    {
        db::Query& ec = dmOut->quECParam;
        if (!ec.Active())
            ec.Open();
        ec.Append();
        ec.FieldByName("EACODIGO").SetAsInteger(1);
        ec.FieldByName("EALOGINCORREIOS").SetAsString("12345678");
        // The password goes in through SetText and not SetAsString, so it takes the path of typed
        // text; a later test checks that the column does not contain it as written.
        ec.FieldByName("EASENHACORREIOS").SetText("s3nha");
        ec.Post();
        dmGlobal->ConfirmaRetendo();
        ec.Close();
    }
    std::unique_ptr<ServidorCorreios> servidor;
};

TEST_F(Correios, TabelasDeCodigos)
{
    EXPECT_EQ(RetornaListaCodigosCorreio(), QStringList({"41106", "40010", "40215"}));
    EXPECT_EQ(RetornaServico("81868"), "E-SEDEX");
    // A code missing from the table gives an empty name and no error.
    EXPECT_EQ(RetornaServico("40045"), "");
    double v = 0;
    // The service writes numbers in the Brazilian way, with a dot for thousands and a comma for
    // decimals: "1.234,56" is 1234.56. Text that is no number is reported by the return value.
    EXPECT_TRUE(ValorCorreios("1.234,56", v));
    EXPECT_DOUBLE_EQ(v, 1234.56);
    EXPECT_FALSE(ValorCorreios("abc", v));
}

TEST_F(Correios, PedidoSemContrato)
{
    Inicia();
    const TArrayOfTResWSCalcPrecoPrazo r = ConsultaWSCorreios("01310100", "20040002", 0.299, 16, 16, 16, 16);
    const QStringList pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    // The recorded fields are separated by bars. The two empty ones after the action are the login
    // and password, absent without a contract. The weight 0.299 must be written with a comma.
    EXPECT_EQ(pedidos[0], "/calculador/CalcPrecoPrazo.asmx|\"http://tempuri.org/CalcPrecoPrazo\"||"
                          "|41106,40010,40215|01310100|20040002|0,299|1|16|16|16|16|n|0|n");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Codigo, "41106");
    EXPECT_EQ(r[0].Servico.Valor, "2,99");
    EXPECT_EQ(r[0].Servico.PrazoEntrega, "6");
    EXPECT_EQ(r[1].Servico.Valor, "1.234,56");
    // A service that fails is still in the answer, with its message filled, so a fault in one code
    // does not lose the others.
    EXPECT_EQ(r[2].Servico.MsgErro, "Servico indisponivel");
}

TEST_F(Correios, PedidoComContratoNaoRastreiaASenha)
{
    Inicia();
    Contrato();
    // Tracing is switched on so that the request passes through the log; the test then looks for
    // the password in the file written.
    bGravaLog = true;
    ConsultaWSCorreios("01310100", "20040002", 0.299, 16, 16, 16, 16);
    const QStringList pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    // With a contract both login fields are filled and the list of codes changes to four services,
    // of which only 40215 is also in the list without a contract.
    EXPECT_TRUE(pedidos[0].contains("|12345678|s3nha|41068,40096,40215,81019|")) << pedidos[0].toStdString();
    QFile rastro(ArquivoLogAtual());
    const QString texto = rastro.open(QIODevice::ReadOnly) ? QString::fromUtf8(rastro.readAll()) : QString();
    EXPECT_FALSE(texto.contains("s3nha"));
    // "containing" finds the text anywhere in the column and ignores case, so a count of 0 means
    // that the password is not stored as it was typed.
    EXPECT_EQ(Valor("select count(*) from AUGC80ECEA where EASENHACORREIOS containing 's3nha'").toInt(), 0);
}

TEST_F(Correios, WSDLPrazoETempoLimite)
{
    Inicia();
    const QString wsdl = QString("http://127.0.0.1:%1/calculador/CalcPrecoPrazo.asmx?WSDL").arg(servidor->porta);
    GetCalcPrecoPrazoWSSoap(true, wsdl)->CalcPrazo("41106", "01310100", "20040002");
    QStringList pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_TRUE(pedidos[0].startsWith("/calculador/CalcPrecoPrazo.asmx|\"http://tempuri.org/CalcPrazo\"||"
                                      "|41106|01310100|20040002||"));
    servidor.reset();
    Inicia("semporta");
    const QString semPorta = QString("http://127.0.0.1:%1/calculador/CalcPrecoPrazo.asmx?WSDL").arg(servidor->porta);
    // In this mode the error comes while the client is being obtained from the description, before
    // a price or deadline is asked for.
    EXPECT_THROW(GetCalcPrecoPrazoWSSoap(true, semPorta), EServicoCorreios);
    servidor.reset();
    Inicia("lento");
    // The limit is lowered to half a second so that the slow answer fails quickly, as a network
    // error and not a service error. It is set to 30000 again at the end.
    os::WriteSetting("Software/Drave/Mor3/Correios/TempoLimiteMs", "500");
    EXPECT_THROW(ConsultaWSCorreios("01310100", "20040002", 0.299, 16, 16, 16, 16), net::ENetError);
    os::WriteSetting("Software/Drave/Mor3/Correios/TempoLimiteMs", "30000");
}

TEST_F(Correios, AtualizacaoGravaPorFaixaEListaOsErros)
{
    Inicia();
    ListaGravada lista;
    ProgressoGravado progresso;
    AtualizaPrecoPrazoCorreios(lista, progresso);
    // One request for each interval and weight band: 0,299kg and then 0,999kg to 29,999kg in steps
    // of one kilo make 31 bands, times two intervals.
    EXPECT_EQ(Pedidos().size(), 62);
    EXPECT_EQ(progresso.maximo, 311);
    EXPECT_TRUE(progresso.desativado);
    ASSERT_GE(progresso.textos.size(), 5);
    EXPECT_EQ(progresso.textos[0], "Buscando dados do WebServices do Correio para CAPITAL RJ até 0,299kg");
    EXPECT_EQ(progresso.textos[1], "Buscando dados do WebServices do Correio para CAPITAL RJ para o serviço PAC até 0,299kg");
    EXPECT_TRUE(progresso.textos.contains("Buscando dados do WebServices do Correio para CAPITAL RJ entre 0,299kg e 0,999kg"));
    // The recorded price of 41106 is ten times the weight, so each column shows which band filled
    // it: 0,299kg gives 2.99 and 29,999kg gives 299.99. Code 40215 answers with a fault, so it has
    // no row, leaving two rows for each interval.
    EXPECT_EQ(Coluna("select ICCODIGO || ':' || VSSERVICO || ':' || " + N("VSVALOR00299") + " || ':' || " +
                     N("VSVALOR00999") + " || ':' || " + N("VSVALOR01999") + " || ':' || " + N("VSVALOR29999") +
                     " || ':' || " + I("VSPRAZO00299") + " || ':' || " + I("VSPRAZO29999") + " "
                     "from AUGC80ECVS order by ICCODIGO, VSSERVICO"),
              QStringList({"1:40010:1234.56:1234.56:1234.56:1234.56:2:2", "1:41106:2.99:9.99:19.99:299.99:6:6",
                           "2:40010:1234.56:1234.56:1234.56:1234.56:2:2", "2:41106:2.99:9.99:19.99:299.99:6:6"}));
    // 62 faults of SEDEX 10, one for each request, plus 4 inserted rows make 66. Inserting is
    // reported once for each row; the later bands fill the same row without a new line.
    ASSERT_EQ(lista.linhas.size(), 66);
    EXPECT_EQ(lista.linhas[0], "Registro Inserido para CAPITAL RJ Serviço PAC");
    EXPECT_EQ(lista.linhas[1], "Registro Inserido para CAPITAL RJ Serviço SEDEX");
    EXPECT_EQ(lista.linhas[2], "[CAPITAL RJ; SEDEX 10; 0,299kg] Erro ao buscar dados dos Correios. Servico indisponivel");
}

struct CasoModo {
    const char* nome;
    const char* modo;
};
// Runs the same refresh against servers that answer in another way. The expected rows equal those
// of the plain answer, because results are matched by service code and not by position.
class ModoCorreios : public Correios, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(ModoCorreios, MesmasLinhasQueARespostaOrdenada)
{
    Inicia(GetParam().modo);
    ListaGravada lista;
    ProgressoGravado progresso;
    AtualizaPrecoPrazoCorreios(lista, progresso);
    EXPECT_EQ(Coluna("select ICCODIGO || ':' || VSSERVICO || ':' || " + N("VSVALOR00299") + " || ':' || " +
                     N("VSVALOR29999") + " "
                     "from AUGC80ECVS order by ICCODIGO, VSSERVICO"),
              QStringList({"1:40010:1234.56:1234.56", "1:41106:2.99:299.99", "2:40010:1234.56:1234.56",
                           "2:41106:2.99:299.99"}));
}
// The generator gives each case its readable name; gtest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Casos, ModoCorreios,
                         ::testing::Values(CasoModo{"reverso", "reverso"}, CasoModo{"extra", "extra"}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Correios, FalhaDeUmIntervaloESegundaRegra)
{
    Inicia("falha");
    ListaGravada lista;
    ProgressoGravado progresso;
    AtualizaPrecoPrazoCorreios(lista, progresso);
    // The failing interval leaves no row behind, while the other one is still written in full: an
    // error in one request does not end the refresh.
    EXPECT_EQ(Conta("AUGC80ECVS", "where ICCODIGO = 2"), 0);
    EXPECT_EQ(Conta("AUGC80ECVS", "where ICCODIGO = 1"), 2);
    EXPECT_TRUE(lista.linhas.contains("[INTERIOR SP; 0,299kg] Erro ao buscar dados dos Correios. Erro interno"));
    EXPECT_TRUE(lista.linhas.contains("[INTERIOR SP; 29,999kg] Erro ao buscar dados dos Correios. Erro interno"));
    servidor.reset();
    // The second run starts from the rows written by the first, so it shows what a refresh does to
    // existing values. A new list keeps its messages apart from the earlier ones.
    Inicia("regra2");
    ListaGravada lista2;
    AtualizaPrecoPrazoCorreios(lista2, progresso);
    // The bands answered get the new price, 2.99 becoming 5.98 and 19.99 becoming 39.98. The band
    // 0,999kg is refused this time and keeps the 9.99 and the 6 days of the first run, so a fault
    // does not erase a stored value.
    EXPECT_EQ(Valor("select " + N("VSVALOR00299") + " || ':' || " + N("VSVALOR01999") + " || ':' || " +
                    N("VSVALOR00999") + " || ':' || " + I("VSPRAZO00999") + " "
                    "from AUGC80ECVS where ICCODIGO = 1 and VSSERVICO = 41106")
                  .toString(),
              "5.98:39.98:9.99:6");
    EXPECT_TRUE(lista2.linhas.contains("[CAPITAL RJ; PAC; 0,999kg] Erro ao buscar dados dos Correios. Peso excedido"));
}

TEST_F(Correios, JanelaDeIntervalos)
{
    // With no interval in the table the window opens on a new row, and the first code given is 1.
    Executa("delete from AUGC80ECIC");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00007', 'TRANSPORTADORA', 'T')");
    CliqueMenu("miPrincOutroCepCadIntervalos");
    ASSERT_NE(fmCadIntervaloCep, nullptr);
    EXPECT_EQ(fmCadIntervaloCep->windowTitle(), "Cadastro de Intervalos de CEP");
    db::Query& iv = dmOut->quIntervaloCep;
    EXPECT_EQ(iv.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(iv.FieldByName("ICCODIGO").AsInteger(), 1);
    iv.FieldByName("ICDESCRICAO").SetAsString("CAPITAL RJ");
    QString faixas;
    // The action is set before the double click, because the click returns only after the modal
    // window has closed.
    NaJanelaModal([&](QWidget* w) { faixas = w->windowTitle(); });
    fmCadIntervaloCep->ICDIASENTREGADblClick();
    // The new interval had not been saved by hand: the double click posts it first, so that the
    // bands have an existing interval to belong to.
    EXPECT_EQ(Conta("AUGC80ECIC"), 1);
    EXPECT_FALSE(faixas.isEmpty());
    EXPECT_EQ(dmOut->iFaixaIntervaloCep, 1);
    Retrato(*fmCadIntervaloCep, "intervalos_cep");
    fmCadIntervaloCep->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Even with the deferred deletions delivered the window remains, so closing it does not
    // destroy it; TearDown does.
    EXPECT_NE(fmCadIntervaloCep, nullptr);
}

TEST_F(Correios, JanelaDeValoresEscolhaEAtualizacao)
{
    Inicia();
    CliqueMenu("miPrincOutroCepConsIntervalo");
    ASSERT_NE(fmCadValorServicos, nullptr);
    TfmCadValorServicos& j = *fmCadValorServicos;
    EXPECT_EQ(j.windowTitle(), "Cadastro Valores por Cep");
    EXPECT_FALSE(j.isModal());
    EXPECT_EQ(j.Servico().currentText(), "SEDEX");
    EXPECT_EQ(dmOut->quCepValorServico.ParamByName("VSSERVICO").Value.toInt(), 40010);
    // E-SEDEX needs a contract and none is stored here: the choice is refused with a message and
    // the box returns to SEDEX.
    j.Servico().setCurrentText("E-SEDEX");
    EXPECT_EQ(tela->LastMessage(), "Método disponível apenas para quem tem contrato com os correios.");
    EXPECT_EQ(j.Servico().currentText(), "SEDEX");
    j.bbAtualizarClick();
    ASSERT_NE(fmMensagens, nullptr);
    EXPECT_EQ(fmMensagens->Mensagens().size(), 66);
    ASSERT_NE(fmProgresso, nullptr);
    EXPECT_EQ(fmProgresso->MaximoNivel(1), 311);
    EXPECT_FALSE(fmProgresso->isVisible());
    // The query follows the chosen service, so it shows the SEDEX rows of the two intervals and
    // not the four rows that were written.
    EXPECT_EQ(dmOut->quCepValorServico.RecordCount(), 2);
    Retrato(j, "valores_por_cep");
    // A QPointer turns null when its object is destroyed, so the check after Close holds whether
    // the message list is hidden or deleted.
    QPointer<TfmMensagens> lista = fmMensagens;
    j.Close();
    EXPECT_TRUE(!lista || !lista->isVisible());
}

TEST_F(Correios, EscolhaComContrato)
{
    // The contract must exist before the window opens, because it decides the first service: the
    // code is 40096 here and 40010 without a contract.
    Contrato();
    CliqueMenu("miPrincOutroCepConsIntervalo");
    ASSERT_NE(fmCadValorServicos, nullptr);
    EXPECT_EQ(dmOut->quCepValorServico.ParamByName("VSSERVICO").Value.toInt(), 40096);
    fmCadValorServicos->Servico().setCurrentText("E-SEDEX");
    EXPECT_EQ(dmOut->quCepValorServico.ParamByName("VSSERVICO").Value.toInt(), 81019);
}

} // namespace
