#pragma once
// The postal price and deadline client: the factory that binds the service's port to an HTTP endpoint, the
// query of one parcel, the service-code tables and the refresh of the shipping-value register.
#include "auxwindows/uCalcPrecoPrazo.h"
#include "platform/net/Http.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class IListaMensagens;
class IBarraProgresso;

// One answered service and the code text asked for it.
struct TResWSCalcPrecoPrazo {
    cServico Servico;
    QString Codigo;
};
using TArrayOfTResWSCalcPrecoPrazo = std::vector<TResWSCalcPrecoPrazo>;

// The HTTP transport of the port.
struct TransporteCorreios {
    net::HttpOptions opcoes;
};
// The settings under Software/Drave/Mor3/Correios/: endpoint, WSDL address, namespace, read time-out.
QString EnderecoCorreios();
QString EnderecoWSDLCorreios();
QString NamespaceCorreios();
TransporteCorreios TransportePadraoCorreios();

// The port: an empty address takes the WSDL setting (with the WSDL flag) or the endpoint setting; with the flag
// the WSDL at the address names the endpoint (service "CalcPrecoPrazoWS", port "CalcPrecoPrazoWSSoap"; "Serviço
// CalcPrecoPrazoWS não encontrado no WSDL." without them); without a transport the settings' one is made.
std::unique_ptr<CalcPrecoPrazoWSSoap> GetCalcPrecoPrazoWSSoap(bool usarWSDL, const QString& endereco = {},
                                                              const TransporteCorreios* transporte = nullptr);

// The codes asked for: with a postal contract "41068", "40096", "40215", "81019"; else "41106", "40010", "40215".
QStringList RetornaListaCodigosCorreio();
// The service's name of a code ("SEDEX", "SEDEX 10", "PAC", "E-SEDEX"); "" for any other code.
QString RetornaServico(const QString& codigo);
// The code of a service choice; "" when the choice needs a contract that the branch has not.
QString CodigoServicoEscolhido(const QString& escolha, bool contrato);
// The choices of the shipping-value window, in order.
const QStringList& EscolhasServicoCorreios();

// One parcel's prices and deadlines for every code asked; each answered service paired with the asked code
// equal to its Codigo, by position only when none is equal; an answer beyond the codes asked matching none is
// left out with a trace line. Faults reach the caller.
TArrayOfTResWSCalcPrecoPrazo ConsultaWSCorreios(const QString& origem, const QString& destino, double pesoKg,
                                                int comprimento, int altura, int largura, int diametro);
// A value as the service writes it ("1.234,56") as a number; false when it is none.
bool ValorCorreios(const QString& texto, double& valor);

// The refresh of the shipping values: every interval × every weight band queried, each answered service's value
// and deadline written through parameters (the row made when missing), each band committed before the next;
// failures listed and passed over.
void AtualizaPrecoPrazoCorreios(IListaMensagens& mensagens, IBarraProgresso& progresso);
