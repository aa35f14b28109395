#pragma once
// The contract of the postal service's price and deadline web service (CalcPrecoPrazoWS): its three
// operations and the classes its answers carry, kept as the service writes them.
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

// One service of an answer; every member but the code as text, as the service writes it ("1.234,56").
struct cServico {
    int Codigo = 0;
    QString Valor, PrazoEntrega, ValorMaoPropria, ValorAvisoRecebimento, ValorValorDeclarado, EntregaDomiciliar,
        EntregaSabado, Erro, MsgErro;
};
using ArrayOfCServico = std::vector<cServico>;
// An answer; it owns its services.
struct cResultado {
    ArrayOfCServico Servicos;
};

// The parameters of CalcPrecoPrazo and CalcPreco, in the service's order; the decimals as text.
struct ParametrosCalcPrecoPrazo {
    QString nCdEmpresa, sDsSenha, nCdServico, sCepOrigem, sCepDestino, nVlPeso;
    int nCdFormato = 1;
    QString nVlComprimento, nVlAltura, nVlLargura, nVlDiametro, sCdMaoPropria, nVlValorDeclarado, sCdAvisoRecebimento;
};

// A SOAP fault or an HTTP status other than 200 (a transport failure is net::ENetError).
class EServicoCorreios : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The service's port, in document style, UTF-8.
class CalcPrecoPrazoWSSoap {
public:
    virtual ~CalcPrecoPrazoWSSoap() = default;
    virtual cResultado CalcPrecoPrazo(const ParametrosCalcPrecoPrazo& p) = 0;
    virtual cResultado CalcPreco(const ParametrosCalcPrecoPrazo& p) = 0;
    virtual cResultado CalcPrazo(const QString& nCdServico, const QString& sCepOrigem, const QString& sCepDestino) = 0;
};

// The SOAP 1.1 envelope of an operation: the body element named as the operation in the namespace, one child per
// parameter in order, every value written as escaped text.
QByteArray EnvelopeCalcPrecoPrazo(const QString& nameSpace, const QString& operacao,
                                  const std::vector<std::pair<QString, QString>>& parametros);
// The services of an answer ("<operation>Result" read by local names whatever the prefixes); a SOAP fault raises
// EServicoCorreios with its faultstring.
cResultado LeRespostaCalcPrecoPrazo(const QByteArray& resposta, const QString& operacao);
