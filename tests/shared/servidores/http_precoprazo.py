"""A local stand-in of the postal price and deadline service: http_precoprazo.py <record file> [mode]; prints its port.

Each POST is recorded as one line: the SOAPAction and the parameter values, "|"-separated. The answer lists, for
each asked code in order: 41106 Valor = nVlPeso x 10, PrazoEntrega 6; 40010 "1.234,56"/2; 40215 MsgErro
"Servico indisponivel"; 41068 "20,10"/7; 40096 "30,20"/1; 81019 "15,00"/3. Modes: reverso (answers in reverse
order), extra (one more service 40045), falha (a SOAP fault for sCepDestino 13010111), regra2 (41106 at x 20 and
MsgErro "Peso excedido" for nVlPeso 0,999), lento (answers after 3 s), semporta (a WSDL without the port).
GET answers a WSDL whose soap:address is this server.
"""
import http.server
import sys
import time
import xml.etree.ElementTree as ET

ARQUIVO = sys.argv[1]
MODO = sys.argv[2] if len(sys.argv) > 2 else ""
PARAMETROS = ["nCdEmpresa", "sDsSenha", "nCdServico", "sCepOrigem", "sCepDestino", "nVlPeso", "nCdFormato",
              "nVlComprimento", "nVlAltura", "nVlLargura", "nVlDiametro", "sCdMaoPropria", "nVlValorDeclarado",
              "sCdAvisoRecebimento"]
FIXOS = {"40010": ("1.234,56", "2", ""), "40215": ("", "", "Servico indisponivel"), "41068": ("20,10", "7", ""),
         "40096": ("30,20", "1", ""), "81019": ("15,00", "3", ""), "40045": ("99,00", "1", "")}


def local(tag):
    return tag.split("}")[-1]


def servico(codigo, peso):
    if codigo == "41106":
        fator = 20 if MODO == "regra2" else 10
        if MODO == "regra2" and peso == "0,999":
            return codigo, "", "", "Peso excedido"
        valor = float((peso or "0").replace(",", ".")) * fator
        return codigo, ("%.2f" % valor).replace(".", ","), "6", ""
    v, p, m = FIXOS.get(codigo, ("", "", "Codigo invalido"))
    return codigo, v, p, m


class Servidor(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def envia(self, status, texto):
        corpo = texto.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)

    def do_GET(self):
        porta = self.server.server_address[1]
        endereco = "" if MODO == "semporta" else (
            '<wsdl:port name="CalcPrecoPrazoWSSoap" binding="tns:CalcPrecoPrazoWSSoap">'
            '<soap:address location="http://127.0.0.1:%d/calculador/CalcPrecoPrazo.asmx"/></wsdl:port>' % porta)
        self.envia(200, '<?xml version="1.0" encoding="utf-8"?><wsdl:definitions '
                        'xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" '
                        'xmlns:tns="http://tempuri.org/"><wsdl:service name="CalcPrecoPrazoWS">%s</wsdl:service>'
                        '</wsdl:definitions>' % endereco)

    def do_POST(self):
        tamanho = int(self.headers.get("Content-Length", 0))
        corpo = self.rfile.read(tamanho)
        raiz = ET.fromstring(corpo)
        operacao = None
        for e in raiz.iter():
            if local(e.tag) in ("CalcPrecoPrazo", "CalcPreco", "CalcPrazo"):
                operacao = e
                break
        valores = {local(f.tag): (f.text or "") for f in operacao}
        with open(ARQUIVO, "a", encoding="utf-8") as f:
            f.write(self.path + "|" + self.headers.get("SOAPAction", "") + "|" +
                    "|".join(valores.get(p, "") for p in PARAMETROS) + "\n")
        if MODO == "lento":
            time.sleep(3)
        if MODO == "falha" and valores.get("sCepDestino") == "13010111":
            self.envia(500, '<?xml version="1.0" encoding="utf-8"?><soap:Envelope '
                            'xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><soap:Fault>'
                            '<faultcode>soap:Server</faultcode><faultstring>Erro interno</faultstring></soap:Fault>'
                            '</soap:Body></soap:Envelope>')
            return
        codigos = [c for c in valores.get("nCdServico", "").split(",") if c]
        if MODO == "reverso":
            codigos.reverse()
        if MODO == "extra":
            codigos.append("40045")
        itens = ""
        for c in codigos:
            codigo, valor, prazo, msg = servico(c, valores.get("nVlPeso", ""))
            itens += ("<cServico><Codigo>%s</Codigo><Valor>%s</Valor><PrazoEntrega>%s</PrazoEntrega>"
                      "<ValorMaoPropria>0,00</ValorMaoPropria><ValorAvisoRecebimento>0,00</ValorAvisoRecebimento>"
                      "<ValorValorDeclarado>0,00</ValorValorDeclarado><EntregaDomiciliar>S</EntregaDomiciliar>"
                      "<EntregaSabado>N</EntregaSabado><Erro>%s</Erro><MsgErro>%s</MsgErro></cServico>"
                      % (codigo, valor, prazo, "1" if msg else "0", msg))
        nome = local(operacao.tag)
        self.envia(200, '<?xml version="1.0" encoding="utf-8"?><soap:Envelope '
                        'xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>'
                        '<%sResponse xmlns="http://tempuri.org/"><%sResult><Servicos>%s</Servicos></%sResult>'
                        '</%sResponse></soap:Body></soap:Envelope>' % (nome, nome, itens, nome, nome))


servidor = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Servidor)
print(servidor.server_address[1], flush=True)
servidor.serve_forever()
