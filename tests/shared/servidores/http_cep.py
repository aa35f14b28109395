"""A local stand-in of the two postal-code services: http_cep.py; prints its port.

POST /web_cep.php answers the first service's XML in ISO-8859-1; GET /ws/<cep>/xml/ answers the second's.
"""
import http.server
import sys
import urllib.parse

ENDERECO = {"01310100": ("Paulista", "Bela Vista", "São Paulo", "SP", "Avenida")}


class Cep(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def envia(self, texto, charset):
        corpo = texto.encode(charset)
        self.send_response(200)
        self.send_header("Content-Type", "text/xml; charset=" + charset)
        self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)

    def do_POST(self):
        tamanho = int(self.headers.get("Content-Length", 0))
        campos = urllib.parse.parse_qs(self.rfile.read(tamanho).decode())
        cep = campos.get("cep", [""])[0]
        if cep in ENDERECO:
            l, b, c, u, t = ENDERECO[cep]
            xml = ('<?xml version="1.0" encoding="iso-8859-1"?><webservicecep><resultado>1</resultado>'
                   "<resultado_txt>sucesso - cep completo</resultado_txt><uf>%s</uf><cidade>%s</cidade>"
                   "<bairro>%s</bairro><tipo_logradouro>%s</tipo_logradouro><logradouro>%s</logradouro>"
                   "</webservicecep>" % (u, c, b, t, l))
        else:
            xml = ('<?xml version="1.0" encoding="iso-8859-1"?><webservicecep><resultado>0</resultado>'
                   "<resultado_txt>sucesso - cep não encontrado</resultado_txt></webservicecep>")
        self.envia(xml, "iso-8859-1")

    def do_GET(self):
        partes = self.path.strip("/").split("/")
        cep = partes[1] if len(partes) > 2 else ""
        if cep in ENDERECO:
            l, b, c, u, t = ENDERECO[cep]
            xml = ('<?xml version="1.0" encoding="UTF-8"?><xmlcep><cep>01310-100</cep><logradouro>Avenida %s'
                   "</logradouro><bairro>%s</bairro><localidade>%s</localidade><uf>%s</uf></xmlcep>"
                   % (l, b, c, u))
        else:
            xml = '<?xml version="1.0" encoding="UTF-8"?><xmlcep><erro>true</erro></xmlcep>'
        self.envia(xml, "utf-8")


with http.server.ThreadingHTTPServer(("127.0.0.1", 0), Cep) as s:
    print(s.server_address[1], flush=True)
    s.serve_forever()
