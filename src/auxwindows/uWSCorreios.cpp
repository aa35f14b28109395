/*
 * Queries the Correios price and delivery-time service over SOAP and stores the answers by
 * postal-code range, service and weight band. AtualizaPrecoPrazoCorreios walks the ranges and
 * bands; for each pair ConsultaWSCorreios builds the parameters, gets a port from
 * GetCalcPrecoPrazoWSSoap and ties the answers to the service codes it asked for. The port posts
 * an envelope and has the reply parsed. Failed requests, service errors and failed row writes
 * become entries in the message list, and the refresh moves on to the next item. Address,
 * namespace and time limit come from settings with built-in defaults.
 */
#include "auxwindows/uWSCorreios.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/net/Errors.h"
#include "platform/os/Settings.h"
#include "shared/uMensagens.h"
#include "shared/uProgresso.h"
#include <QUrl>
#include <pugixml.hpp>
#include <cstring>
#include <utility>

namespace {

// Our texts (the service's own come in its answers).
const char* const kMsgRespostaHttp = "Resposta HTTP ";                                          // ours
const char* const kMsgSemServicoWSDL = "Serviço CalcPrecoPrazoWS não encontrado no WSDL.";      // ours
const char* const kMsgValorNaoNumerico = "Valor não numérico: ";                                // ours

const char* const kChave = "Software/Drave/Mor3/Correios/";
const char* const kEnderecoPadrao = "http://ws.correios.com.br/calculador/CalcPrecoPrazo.asmx";

// Service code → name.
const std::pair<const char*, const char*> kServicos[] = {
    {"40010", "SEDEX"}, {"40096", "SEDEX"}, {"40436", "SEDEX"}, {"40444", "SEDEX"}, {"40568", "SEDEX"},
    {"40606", "SEDEX"}, {"40215", "SEDEX 10"}, {"41106", "PAC"}, {"41068", "PAC"}, {"81019", "E-SEDEX"},
    {"81027", "E-SEDEX"}, {"81035", "E-SEDEX"}, {"81868", "E-SEDEX"}, {"81833", "E-SEDEX"}, {"81850", "E-SEDEX"},
};
// The shipping-value window's choices: code with a contract, code without ("" refused).
struct EscolhaServico {
    const char* escolha;
    const char* comContrato;
    const char* semContrato;
};
const EscolhaServico kEscolhas[] = {
    {"SEDEX", "40096", "40010"}, {"SEDEX 10", "40215", "40215"}, {"E-SEDEX", "81019", ""}, {"PAC", "41068", "41106"}};

bool EnderecoWeb(const QString& endereco)
{
    // Requires an http or https scheme and a host. The empty text EnderecoDoWSDL returns when it
    // finds nothing fails here too.
    const QUrl u(endereco);
    return u.isValid() && (u.scheme() == "http" || u.scheme() == "https") && !u.host().isEmpty();
}

// Each operation is reduced to its name and an ordered list of parameter names and values; Chama
// does the rest. The port keeps its own copy of the address, namespace and transport, so it does
// not depend on the caller's objects.
class PortaCalcPrecoPrazo final : public CalcPrecoPrazoWSSoap {
public:
    PortaCalcPrecoPrazo(QString endereco, QString ns, TransporteCorreios transporte)
        : endereco_(std::move(endereco)), ns_(std::move(ns)), transporte_(std::move(transporte))
    {
    }
    cResultado CalcPrecoPrazo(const ParametrosCalcPrecoPrazo& p) override { return Chama("CalcPrecoPrazo", Lista(p)); }
    cResultado CalcPreco(const ParametrosCalcPrecoPrazo& p) override { return Chama("CalcPreco", Lista(p)); }
    cResultado CalcPrazo(const QString& nCdServico, const QString& sCepOrigem, const QString& sCepDestino) override
    {
        return Chama("CalcPrazo", {{"nCdServico", nCdServico}, {"sCepOrigem", sCepOrigem}, {"sCepDestino", sCepDestino}});
    }

private:
    static std::vector<std::pair<QString, QString>> Lista(const ParametrosCalcPrecoPrazo& p)
    {
        return {{"nCdEmpresa", p.nCdEmpresa},
                {"sDsSenha", p.sDsSenha},
                {"nCdServico", p.nCdServico},
                {"sCepOrigem", p.sCepOrigem},
                {"sCepDestino", p.sCepDestino},
                {"nVlPeso", p.nVlPeso},
                {"nCdFormato", QString::number(p.nCdFormato)},
                {"nVlComprimento", p.nVlComprimento},
                {"nVlAltura", p.nVlAltura},
                {"nVlLargura", p.nVlLargura},
                {"nVlDiametro", p.nVlDiametro},
                {"sCdMaoPropria", p.sCdMaoPropria},
                {"nVlValorDeclarado", p.nVlValorDeclarado},
                {"sCdAvisoRecebimento", p.sCdAvisoRecebimento}};
    }
    cResultado Chama(const QString& operacao, const std::vector<std::pair<QString, QString>>& parametros)
    {
        // Works on a copy, so the SOAPAction header of one call does not pile up in the options
        // kept for the next.
        net::HttpOptions o = transporte_.opcoes;
        // The action is the namespace directly followed by the operation, in quotes. No separator
        // is added, so a configured namespace must end with its own.
        o.headers << net::Header("SOAPAction", ("\"" + ns_ + operacao + "\"").toUtf8());
        const net::HttpReply r =
            net::HttpPost(endereco_, EnvelopeCalcPrecoPrazo(ns_, operacao, parametros), "text/xml; charset=utf-8", o);
        // a fault travels with any status
        if (r.status != 200 && !r.body.contains("Fault>"))
            throw EServicoCorreios((kMsgRespostaHttp + QString::number(r.status)).toStdString());
        return LeRespostaCalcPrecoPrazo(r.body, operacao);
    }
    QString endereco_, ns_;
    TransporteCorreios transporte_;
};

// The soap:address of service CalcPrecoPrazoWS, port CalcPrecoPrazoWSSoap; "" when the WSDL has none.
QString EnderecoDoWSDL(const QByteArray& wsdl)
{
    pugi::xml_document doc;
    // Text that cannot be parsed gives "", which the caller reports as the service not being in
    // the WSDL.
    if (!doc.load_buffer(wsdl.constData(), size_t(wsdl.size()), pugi::parse_default & ~pugi::parse_doctype))
        return {};
    // Drops the namespace prefix, so "wsdl:service" and "service" compare equal. The prefix is the
    // document's own choice and pugixml does not resolve it.
    const auto local = [](const pugi::xml_node& n) {
        const char* nome = n.name();
        const char* p = std::strrchr(nome, ':');
        return QString::fromUtf8(p ? p + 1 : nome);
    };
    for (pugi::xml_node def = doc.first_child(); def; def = def.next_sibling())
        for (pugi::xml_node s = def.first_child(); s; s = s.next_sibling()) {
            if (local(s) != "service" || QString::fromUtf8(s.attribute("name").value()) != "CalcPrecoPrazoWS")
                continue;
            for (pugi::xml_node porta = s.first_child(); porta; porta = porta.next_sibling()) {
                if (local(porta) != "port" || QString::fromUtf8(porta.attribute("name").value()) != "CalcPrecoPrazoWSSoap")
                    continue;
                // The first pass prefers an address with the "soap:" prefix; the second accepts
                // any address element, such as "soap12:address". A port with neither is passed
                // over.
                for (pugi::xml_node a = porta.first_child(); a; a = a.next_sibling())
                    if (local(a) == "address" && QString::fromUtf8(a.name()).startsWith("soap:"))
                        return QString::fromUtf8(a.attribute("location").value());
                for (pugi::xml_node a = porta.first_child(); a; a = a.next_sibling())
                    if (local(a) == "address")
                        return QString::fromUtf8(a.attribute("location").value());
            }
        }
    return {};
}

} // namespace

QString EnderecoCorreios() { return os::ReadSettingString(QString(kChave) + "Endereco", kEnderecoPadrao); }
QString EnderecoWSDLCorreios()
{
    // The default is built from the configured service address, so changing "Endereco" moves the
    // WSDL address too unless "EnderecoWSDL" has a value of its own.
    return os::ReadSettingString(QString(kChave) + "EnderecoWSDL", EnderecoCorreios() + "?WSDL");
}
QString NamespaceCorreios() { return os::ReadSettingString(QString(kChave) + "Namespace", "http://tempuri.org/"); }

TransporteCorreios TransportePadraoCorreios()
{
    TransporteCorreios t;
    bool ok = false;
    // A text that is not a number, zero or a negative value falls back to 30000 ms; "5000" gives
    // five seconds. The same figure limits the whole exchange, not just a single read.
    const int ms = os::ReadSettingString(QString(kChave) + "TempoLimiteMs", "30000").toInt(&ok);
    t.opcoes.readTimeoutMs = ok && ms > 0 ? ms : 30000;
    t.opcoes.totalTimeoutMs = t.opcoes.readTimeoutMs;
    return t;
}

std::unique_ptr<CalcPrecoPrazoWSSoap> GetCalcPrecoPrazoWSSoap(bool usarWSDL, const QString& endereco,
                                                              const TransporteCorreios* transporte)
{
    // An explicit address wins over the settings. What it must point to depends on usarWSDL: the
    // WSDL document when true, the service itself when false.
    QString alvo = endereco.trimmed();
    if (alvo.isEmpty())
        alvo = usarWSDL ? EnderecoWSDLCorreios() : EnderecoCorreios();
    // a transport of our own lives only as long as the port does
    const TransporteCorreios t = transporte ? *transporte : TransportePadraoCorreios();
    if (usarWSDL) {
        const net::HttpReply wsdl = net::HttpGet(alvo, t.opcoes);
        if (wsdl.status != 200)
            throw EServicoCorreios((kMsgRespostaHttp + QString::number(wsdl.status)).toStdString());
        // From here alvo is no longer the WSDL's address but the service address found inside it.
        // This path costs one extra request for each port created.
        alvo = EnderecoDoWSDL(wsdl.body);
        if (!EnderecoWeb(alvo))
            throw EServicoCorreios(QString::fromUtf8(kMsgSemServicoWSDL).toStdString());
    }
    return std::make_unique<PortaCalcPrecoPrazo>(alvo, NamespaceCorreios(), t);
}

QStringList RetornaListaCodigosCorreio()
{
    // The order matters: ConsultaWSCorreios sends the codes in this sequence and may match an
    // answer by its position. These are the codes of kEscolhas, so a change in one table concerns
    // the other.
    if (ECVerificaContrato())
        return {"41068", "40096", "40215", "81019"};
    return {"41106", "40010", "40215"};
}

QString RetornaServico(const QString& codigo)
{
    for (const auto& [c, nome] : kServicos)
        if (codigo.trimmed() == QLatin1String(c))
            return QString::fromLatin1(nome);
    return {};
}

const QStringList& EscolhasServicoCorreios()
{
    static const QStringList escolhas = [] {
        QStringList r;
        for (const EscolhaServico& e : kEscolhas)
            r << QString::fromLatin1(e.escolha);
        return r;
    }();
    return escolhas;
}

QString CodigoServicoEscolhido(const QString& escolha, bool contrato)
{
    // An empty result has two meanings: an unknown choice, or a service not offered without a
    // contract, as with "E-SEDEX" and contrato false.
    for (const EscolhaServico& e : kEscolhas)
        if (escolha == QLatin1String(e.escolha))
            return QString::fromLatin1(contrato ? e.comContrato : e.semContrato);
    return {};
}

bool ValorCorreios(const QString& texto, double& valor)
{
    QString t = texto.trimmed();
    // Reads Brazilian notation: dots are thousands separators and the comma is the decimal mark,
    // so "1.234,56" gives 1234.56. The dots must go first, or the new decimal point would be
    // removed as well. A text such as "12.50" is therefore read as 1250. Empty or non-numeric text
    // returns false.
    t.remove('.');
    t.replace(',', '.');
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok && !t.isEmpty();
}

TArrayOfTResWSCalcPrecoPrazo ConsultaWSCorreios(const QString& origem, const QString& destino, double pesoKg,
                                                int comprimento, int altura, int largura, int diametro)
{
    TraceScope t("[ConsultaWSCorreios]");
    const QStringList codigos = RetornaListaCodigosCorreio();
    ParametrosCalcPrecoPrazo p;
    // The login comes from the current branch's parameter row and stays empty if there is none.
    // Without a contract both login and password are sent empty.
    if (ECVerificaContrato()) {
        const int filial = dmGlobal->FilialAtual().toInt();
        db::Query& ec = dmOut->quECParam;
        if (!ec.Active())
            ec.Open();
        if (ec.Locate("EACODIGO", filial))
            p.nCdEmpresa = ec.FieldByName("EALOGINCORREIOS").AsString();
        p.sDsSenha = SenhaContratoCorreios(filial);
    }
    // One request covers all the services: without a contract the text is "41106,40010,40215".
    p.nCdServico = codigos.join(",");
    p.sCepOrigem = origem;
    p.sCepDestino = destino;
    // The service takes a decimal comma, and the weight always carries three decimals: 0.3 becomes
    // "0,300".
    p.nVlPeso = QString::number(pesoKg, 'f', 3).replace('.', ',');
    p.nCdFormato = 1;
    p.nVlComprimento = QString::number(comprimento);
    p.nVlAltura = QString::number(altura);
    p.nVlLargura = QString::number(largura);
    p.nVlDiametro = QString::number(diametro);
    p.sCdMaoPropria = "n";
    p.nVlValorDeclarado = "0";
    p.sCdAvisoRecebimento = "n";
    // The log shows only whether a password was sent, never the password itself.
    t("nCdEmpresa=" + p.nCdEmpresa + " sDsSenha=" + QString(p.sDsSenha.isEmpty() ? "" : "****") + " nCdServico=" +
      p.nCdServico + " sCepOrigem=" + origem + " sCepDestino=" + destino + " nVlPeso=" + p.nVlPeso);
    const cResultado r = GetCalcPrecoPrazoWSSoap(false)->CalcPrecoPrazo(p);
    TArrayOfTResWSCalcPrecoPrazo saida;
    // Marks the requested codes already paired, so that two answers cannot claim the same one.
    std::vector<bool> usado(codigos.size(), false);
    for (size_t i = 0; i < r.Servicos.size(); ++i) {
        const cServico& s = r.Servicos[i];
        int par = -1;
        // Compares as numbers, because the answer carries its code as an integer. With 41106,
        // 40010 and 40215 requested, an answer for 40010 in first place pairs with the second
        // code.
        for (int k = 0; k < codigos.size() && par < 0; ++k)
            if (!usado[k] && codigos[k].toInt() == s.Codigo)
                par = k;
        // An answer whose code matches none still free takes the request in its own position, if
        // that is unused. A first answer with code 0 would go to 41106, so an error reply keeps
        // its link to a service.
        if (par < 0 && int(i) < codigos.size() && !usado[i])
            par = int(i);
        if (par < 0) {
            t("Serviço respondido e não pedido ignorado: " + QString::number(s.Codigo));
            continue;
        }
        usado[par] = true;
        // Stores the requested code beside the answer; callers use that one for names and keys
        // instead of the code in the reply.
        saida.push_back({s, codigos[par]});
    }
    return saida;
}

void AtualizaPrecoPrazoCorreios(IListaMensagens& mensagens, IBarraProgresso& progresso)
{
    TraceScope t("[AtualizaPrecoPrazoCorreios]");
    struct Intervalo {
        int codigo;
        QString descricao, cep;
    };
    // The ranges are read into memory and the query is closed before the first request, so no
    // cursor stays open across the web calls and commits below.
    std::vector<Intervalo> intervalos;
    {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quIntervalosRefresh");
        q.SetSQLText("select ICCODIGO, ICDESCRICAO, ICCEPCONSULTA from AUGC80ECIC order by ICCODIGO");
        q.Open();
        for (; !q.Eof(); q.Next())
            intervalos.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsString()});
        q.Close();
    }
    const std::vector<FaixaPesoCep>& faixas = FaixasPesoCep();
    // Turns the progress display off on every exit, including an exception.
    struct Desliga {
        IBarraProgresso& p;
        ~Desliga() { p.PGDesativa(); }
    } desliga{progresso};
    progresso.PGDefineNiveis(1);
    // Counts one step per request, one for each possible service and one at the end. With 2
    // ranges, 3 bands and 4 services that is 2 × 3 × 5 + 1 = 31. It is an upper limit: a failed
    // request or a shorter service list uses fewer steps.
    progresso.PGIniciaFaseManual("Atualizando Dados",
                                 int(intervalos.size() * faixas.size() * (EscolhasServicoCorreios().size() + 1) + 1));
    int posicao = 0;
    const QString origem = dmGlobal->ParamEmpresa("CEP").remove('-').trimmed();
    db::Query& ex = dmGlobal->quExec;
    for (const Intervalo& iv : intervalos) {
        for (size_t b = 0; b < faixas.size(); ++b) {
            const FaixaPesoCep& f = faixas[b];
            // The first band has no lower limit and reads "até"; later ones take the previous
            // band's label as their start, which relies on the bands being in ascending order.
            const auto texto = [&](const QString& servico) {
                const QString inicio = "Buscando dados do WebServices do Correio para " + iv.descricao +
                                       (servico.isEmpty() ? QString() : " para o serviço " + servico);
                return b == 0 ? inicio + " até " + f.rotulo + "kg"
                              : inicio + " entre " + faixas[b - 1].rotulo + "kg e " + f.rotulo + "kg";
            };
            progresso.PGAtualizaFaseManual(texto({}), ++posicao);
            TArrayOfTResWSCalcPrecoPrazo respostas;
            try {
                // Hyphens are removed from both postal codes, so "12345-678" is sent as
                // "12345678".
                respostas = ConsultaWSCorreios(origem, QString(iv.cep).remove('-').trimmed(), f.peso, 16, 16, 16, 16);
            } catch (const std::exception& e) {
                // Network errors carry their own Qt text; for other exceptions what() is read as
                // UTF-8.
                const QString msg = dynamic_cast<const net::ENetError*>(&e)
                                        ? static_cast<const net::ENetError&>(e).Message()
                                        : QString::fromUtf8(e.what());
                mensagens.LMAdicionaMensagem("[" + iv.descricao + "; " + f.rotulo +
                                             "kg] Erro ao buscar dados dos Correios. " + msg);
                // Gives up only this range and band. Its stored values stay as they were, and the
                // next band is still requested.
                continue;
            }
            for (const TResWSCalcPrecoPrazo& r : respostas) {
                const QString nome = RetornaServico(r.Codigo);
                progresso.PGAtualizaFaseManual(texto(nome), ++posicao);
                const QString prefixo = "[" + iv.descricao + "; " + nome + "; " + f.rotulo + "kg] Erro ao buscar dados dos Correios. ";
                // An error for one service does not discard the others in the same reply.
                if (!r.Servico.MsgErro.trimmed().isEmpty()) {
                    mensagens.LMAdicionaMensagem(prefixo + r.Servico.MsgErro);
                    continue;
                }
                double valor = 0, prazo = 0;
                // Price and delivery time are both converted before anything is written, so a bad
                // value in either leaves the row untouched.
                if (!ValorCorreios(r.Servico.Valor, valor)) {
                    mensagens.LMAdicionaMensagem(prefixo + kMsgValorNaoNumerico + r.Servico.Valor);
                    continue;
                }
                if (!ValorCorreios(r.Servico.PrazoEntrega, prazo)) {
                    mensagens.LMAdicionaMensagem(prefixo + kMsgValorNaoNumerico + r.Servico.PrazoEntrega);
                    continue;
                }
                const int servico = r.Codigo.toInt();
                const QVariant existe = [&] {
                    db::Query& q = dmGlobal->quTmp;
                    q.Close();
                    q.SetSQLText("select count(*) from AUGC80ECVS where ICCODIGO = :ICCODIGO and VSSERVICO = :VSSERVICO");
                    q.ParamByName("ICCODIGO").SetAsInteger(iv.codigo);
                    q.ParamByName("VSSERVICO").SetAsInteger(servico);
                    q.Open();
                    const QVariant n = q.Fields(0).AsVariant();
                    q.Close();
                    return n;
                }();
                // Only the key is inserted; the figures arrive through the update below, which
                // serves new and existing rows alike. If the insert fails, the update is skipped,
                // since it would find no row.
                if (existe.toInt() == 0) {
                    const QString insercao = "insert into AUGC80ECVS (ICCODIGO, VSSERVICO) values (:ICCODIGO, :VSSERVICO)";
                    try {
                        ex.Close();
                        ex.SetSQLText(insercao);
                        ex.ParamByName("ICCODIGO").SetAsInteger(iv.codigo);
                        ex.ParamByName("VSSERVICO").SetAsInteger(servico);
                        ex.ExecSQL();
                        mensagens.LMAdicionaMensagem("Registro Inserido para " + iv.descricao + " Serviço " + nome);
                    } catch (const std::exception& e) {
                        mensagens.LMAdicionaMensagem("[" + QString::number(iv.codigo) + " Serviço " + nome +
                                                     "] Erro SQL . " + QString::fromUtf8(e.what()) + " " + insercao);
                        continue;
                    }
                }
                // the band's columns come from the band table, never from the answer
                const QString atualizacao = "update AUGC80ECVS set VSVALOR" + f.faixa + " = :VALOR, VSPRAZO" + f.faixa +
                                            " = :PRAZO where ICCODIGO = :ICCODIGO and VSSERVICO = :VSSERVICO";
                try {
                    ex.Close();
                    ex.SetSQLText(atualizacao);
                    ex.ParamByName("VALOR").SetAsFloat(valor);
                    ex.ParamByName("PRAZO").SetAsFloat(prazo);
                    ex.ParamByName("ICCODIGO").SetAsInteger(iv.codigo);
                    ex.ParamByName("VSSERVICO").SetAsInteger(servico);
                    ex.ExecSQL();
                } catch (const std::exception& e) {
                    mensagens.LMAdicionaMensagem("[" + QString::number(iv.codigo) + " Serviço " + nome + "] Erro SQL . " +
                                                 QString::fromUtf8(e.what()) + " " + atualizacao);
                }
            }
            // what a band fetched is kept even when a later band stops the refresh
            dmGlobal->ConfirmaRetendo();
        }
    }
    // Reaches the announced total only when every request was answered for all the counted
    // services; otherwise it ends below it.
    progresso.PGAtualizaFaseManual("Atualizando Dados", ++posicao);
}

namespace {
// Lists the statements of the refresh for registration, with one update per band because the
// column names vary. The texts are written out again here, so a change in
// AtualizaPrecoPrazoCorreios must be repeated in this list.
const RegistroInstrucoes instrucoesCorreios{"AtualizaPrecoPrazoCorreios", [] {
    QStringList r{"select ICCODIGO, ICDESCRICAO, ICCEPCONSULTA from AUGC80ECIC order by ICCODIGO",
                  "select count(*) from AUGC80ECVS where ICCODIGO = :ICCODIGO and VSSERVICO = :VSSERVICO",
                  "insert into AUGC80ECVS (ICCODIGO, VSSERVICO) values (:ICCODIGO, :VSSERVICO)"};
    for (const FaixaPesoCep& f : FaixasPesoCep())
        r << "update AUGC80ECVS set VSVALOR" + f.faixa + " = :VALOR, VSPRAZO" + f.faixa +
                 " = :PRAZO where ICCODIGO = :ICCODIGO and VSSERVICO = :VSSERVICO";
    return r;
}};
} // namespace
