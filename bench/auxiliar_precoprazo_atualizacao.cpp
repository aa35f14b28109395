// The refresh of the postal prices and deadlines over 20 intervals (620 requests to the local postal server, three
// services each) against, in the same process, the same 620 posts of the same envelopes through net::HttpPost,
// the same reply parsing and, per band, the same existence checks, inserts and parameterised updates, committed
// as the refresh commits. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uCalcPrecoPrazo.h"
#include "auxwindows/uWSCorreios.h"
#include "platform/net/Http.h"
#include "platform/os/Settings.h"
#include "shared/uMensagens.h"
#include "shared/uProgresso.h"
#include <QProcess>

namespace {

std::unique_ptr<QProcess> servidor;   // the local postal server

// With the 31 weight bands of FaixasPesoCep this makes 20 * 31 = 620 requests a run.
constexpr int kIntervalos = 20;
std::unique_ptr<TdmGlobal> dm;
// Filled once the server has told its port. Prepara stores it in the settings and the base posts
// to it directly, so both sides reach the same server.
QString endereco;

// Counts the messages instead of showing them, so no display work enters the timing.
class Lista final : public IListaMensagens {
public:
    void LMAdicionaMensagem(const QString&) override { ++linhas; }
    int linhas = 0;
};
// Empty on purpose for the same reason: the refresh needs a progress bar to report to, but drawing
// one is not being measured.
class Progresso final : public IBarraProgresso {
public:
    void PGDefineNiveis(int) override {}
    void PGIniciaFaseManual(const QString&, int, int, int) override {}
    void PGAtualizaFaseManual(const QString&, int, int) override {}
    void PGAtiva() override {}
    void PGDesativa() override {}
};

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "update EA set CEP = '01310-100' where CODIGO = '01'");
        // QString::arg replaces both %1 marks, so interval 7 gets code 7 and description INTERVALO
        // 7. All intervals have the same destination, which the base sends without the hyphen.
        for (int i = 1; i <= kIntervalos; ++i)
            ExecutaBench(banco, QString("insert into AUGC80ECIC (ICCODIGO, ICDESCRICAO, ICCEPCONSULTA) values "
                                        "(%1, 'INTERVALO %1', '20040-002')").arg(i));
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    // Must come after endereco is filled, since this setting is what directs the refresh to the
    // local server.
    os::WriteSetting("Software/Drave/Mor3/Correios/Endereco", endereco);
}

void Atualizacao(benchmark::State& state)
{
    for (auto _ : state) {
        Lista l;
        Progresso p;
        AtualizaPrecoPrazoCorreios(l, p);
        benchmark::DoNotOptimize(l.linhas);
    }
}

void Base(benchmark::State& state)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quBaseExiste"), ex(&dm->Database1, &dm->IBTransaction1, "quBaseExec");
    for (auto _ : state) {
        for (int i = 1; i <= kIntervalos; ++i)
            for (const FaixaPesoCep& f : FaixasPesoCep()) {
                // The weight goes with three decimals and a decimal comma, so 0.3 would be sent as
                // "0,300". One request asks for all three services, hence 620 posts and not 1,860.
                const QByteArray corpo = EnvelopeCalcPrecoPrazo(
                    "http://tempuri.org/", "CalcPrecoPrazo",
                    {{"nCdEmpresa", ""}, {"sDsSenha", ""}, {"nCdServico", "41106,40010,40215"}, {"sCepOrigem", "01310100"},
                     {"sCepDestino", "20040002"}, {"nVlPeso", QString::number(f.peso, 'f', 3).replace('.', ',')},
                     {"nCdFormato", "1"}, {"nVlComprimento", "16"}, {"nVlAltura", "16"}, {"nVlLargura", "16"},
                     {"nVlDiametro", "16"}, {"sCdMaoPropria", "n"}, {"nVlValorDeclarado", "0"}, {"sCdAvisoRecebimento", "n"}});
                net::HttpOptions o;
                // The quotation marks are part of the header's value.
                o.headers << net::Header("SOAPAction", "\"http://tempuri.org/CalcPrecoPrazo\"");
                const net::HttpReply r = net::HttpPost(endereco, corpo, "text/xml; charset=utf-8", o);
                const cResultado res = LeRespostaCalcPrecoPrazo(r.body, "CalcPrecoPrazo");
                for (const cServico& s : res.Servicos) {
                    // A service answered with an error message is passed over, so its stored price
                    // and deadline stay as they were.
                    if (!s.MsgErro.isEmpty())
                        continue;
                    double valor = 0, prazo = 0;
                    ValorCorreios(s.Valor, valor);
                    ValorCorreios(s.PrazoEntrega, prazo);
                    q.Close();
                    // A row holds one interval and service with all the weight bands as columns.
                    // It is inserted when the pair is first met, and the remaining bands, like
                    // later runs, find it there and only update it.
                    q.SetSQLText("select count(*) from AUGC80ECVS where ICCODIGO = :ICCODIGO and VSSERVICO = :VSSERVICO");
                    q.ParamByName("ICCODIGO").SetAsInteger(i);
                    q.ParamByName("VSSERVICO").SetAsInteger(s.Codigo);
                    q.Open();
                    const bool existe = q.Fields(0).AsInteger() > 0;
                    q.Close();
                    if (!existe) {
                        ex.Close();
                        ex.SetSQLText("insert into AUGC80ECVS (ICCODIGO, VSSERVICO) values (:ICCODIGO, :VSSERVICO)");
                        ex.ParamByName("ICCODIGO").SetAsInteger(i);
                        ex.ParamByName("VSSERVICO").SetAsInteger(s.Codigo);
                        ex.ExecSQL();
                    }
                    ex.Close();
                    // Column names cannot be bound, so the band's suffix is joined to the text. It
                    // comes from the program's own band table, while the values taken from the
                    // reply are bound.
                    ex.SetSQLText("update AUGC80ECVS set VSVALOR" + f.faixa + " = :VALOR, VSPRAZO" + f.faixa +
                                  " = :PRAZO where ICCODIGO = :ICCODIGO and VSSERVICO = :VSSERVICO");
                    ex.ParamByName("VALOR").SetAsFloat(valor);
                    ex.ParamByName("PRAZO").SetAsFloat(prazo);
                    ex.ParamByName("ICCODIGO").SetAsInteger(i);
                    ex.ParamByName("VSSERVICO").SetAsInteger(s.Codigo);
                    ex.ExecSQL();
                }
                // One commit per request, after all its services, not one per service.
                dm->ConfirmaRetendo();
            }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) {
            servidor = std::make_unique<QProcess>();
            servidor->setProgram("/usr/bin/python3");
            // The script's path is built from MOR3_SOURCE_DIR, so that variable has to be set to
            // the source folder when the program runs.
            servidor->setArguments({qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/http_precoprazo.py",
                                   pasta + "/pedidos.txt"});
            servidor->start();
            if (!servidor->waitForStarted(10000))
                qFatal("no local postal server");
            // Waits until a whole line has arrived, since the output may come in pieces. It gives
            // up when 10 seconds pass without new data.
            while (!servidor->canReadLine() && servidor->waitForReadyRead(10000)) {
            }
            // The server's first line is its port number.
            endereco = QString("http://127.0.0.1:%1/calculador/CalcPrecoPrazo.asmx").arg(servidor->readLine().trimmed().toInt());
            // Last in the setup, because it writes the address that was only just learned.
            Prepara(pasta);
        },
        {{"Atualizacao/620", Atualizacao, 1},
         {"Base/620", Base, 1}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("atualizacao/base", relatorio.Razao("Atualizacao/", "Base/"), 2);
        },
        [] {
            // The session is closed first, then the server is stopped and given up to 5 seconds to
            // end, so that its QProcess is not destroyed while it still runs.
            dm.reset();
            servidor->kill();
            servidor->waitForFinished(5000);
            servidor.reset();
        });
}
