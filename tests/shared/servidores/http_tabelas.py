"""A local stand-in of the web panel of the national code lists: http_tabelas.py; prints its port.

GET /tabelas?ID=<kind> answers the reply set for that kind (empty when none) and counts the request.
POST /resposta?ID=<kind>&tipo=html|texto sets the reply of the kind (the body, UTF-8) and clears its count.
GET /contagem?ID=<kind> answers "<requests>\\n<raw path of the last request>".
"""
import http.server
import sys
import threading
import urllib.parse

respostas = {}
contagem = {}
ultimo = {}
trava = threading.Lock()


class Tabelas(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def envia(self, texto, tipo):
        corpo = texto.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", tipo + "; charset=utf-8")
        self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)

    def do_GET(self):
        caminho, _, consulta = self.path.partition("?")
        tipo = urllib.parse.parse_qs(consulta).get("ID", [""])[0]
        if caminho == "/contagem":
            with trava:
                self.envia("%d\n%s" % (contagem.get(tipo, 0), ultimo.get(tipo, "")), "text/plain")
            return
        with trava:
            contagem[tipo] = contagem.get(tipo, 0) + 1
            ultimo[tipo] = self.path
            texto, formato = respostas.get(tipo, ("", "texto"))
        self.envia(texto, "text/html" if formato == "html" else "text/plain")

    def do_POST(self):
        _, _, consulta = self.path.partition("?")
        campos = urllib.parse.parse_qs(consulta)
        tipo = campos.get("ID", [""])[0]
        tamanho = int(self.headers.get("Content-Length", 0))
        texto = self.rfile.read(tamanho).decode("utf-8")
        with trava:
            respostas[tipo] = (texto, campos.get("tipo", ["texto"])[0])
            contagem[tipo] = 0
            ultimo[tipo] = ""
        self.envia("ok", "text/plain")


with http.server.ThreadingHTTPServer(("127.0.0.1", 0), Tabelas) as s:
    print(s.server_address[1], flush=True)
    s.serve_forever()
