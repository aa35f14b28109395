"""A small SMTP sink for tests: accepts every message and stores it as a file.

Usage: smtp_sink.py <folder>; prints the port it listens on (127.0.0.1) and serves until killed.
"""
import base64
import os
import socketserver
import sys

PASTA = sys.argv[1]


class Sessao(socketserver.StreamRequestHandler):
    def responde(self, linha):
        self.wfile.write((linha + "\r\n").encode())
        self.wfile.flush()

    def le(self):
        return self.rfile.readline().decode("latin-1").rstrip("\r\n")

    def handle(self):
        self.responde("220 sink ESMTP")
        remetente, destinos, usuario = "", [], ""
        while True:
            linha = self.le()
            if not linha and self.rfile.closed:
                return
            cmd = linha.upper()
            if cmd.startswith("EHLO"):
                self.responde("250-sink")
                self.responde("250-AUTH PLAIN LOGIN")
                self.responde("250 OK")
            elif cmd.startswith("HELO"):
                self.responde("250 sink")
            elif cmd.startswith("AUTH PLAIN"):
                partes = linha.split(" ", 2)
                dado = partes[2] if len(partes) > 2 else None
                if dado is None:
                    self.responde("334 ")
                    dado = self.le()
                campos = base64.b64decode(dado).split(b"\0")
                usuario = campos[1].decode() + ":" + campos[2].decode()
                self.responde("235 OK")
            elif cmd.startswith("AUTH LOGIN"):
                self.responde("334 VXNlcm5hbWU6")
                u = base64.b64decode(self.le()).decode()
                self.responde("334 UGFzc3dvcmQ6")
                s = base64.b64decode(self.le()).decode()
                usuario = u + ":" + s
                self.responde("235 OK")
            elif cmd.startswith("MAIL FROM:"):
                remetente = linha[10:].strip()
                self.responde("250 OK")
            elif cmd.startswith("RCPT TO:"):
                destinos.append(linha[8:].strip())
                self.responde("250 OK")
            elif cmd == "DATA":
                self.responde("354 fim com .")
                corpo = []
                while True:
                    l = self.rfile.readline()
                    if not l or l in (b".\r\n", b".\n"):
                        break
                    corpo.append(l)
                numero = len(os.listdir(PASTA)) + 1
                with open(os.path.join(PASTA, "mensagem%d.eml" % numero), "wb") as f:
                    f.write(("X-Sink-Auth: %s\r\n" % usuario).encode())
                    f.write(("X-Sink-From: %s\r\n" % remetente).encode())
                    f.write(("X-Sink-To: %s\r\n" % ",".join(destinos)).encode())
                    f.write(b"".join(corpo))
                destinos = []
                self.responde("250 OK gravada")
            elif cmd == "QUIT":
                self.responde("221 tchau")
                return
            elif cmd in ("RSET", "NOOP"):
                self.responde("250 OK")
            elif linha == "":
                return
            else:
                self.responde("502 nao implementado")


class Servidor(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


with Servidor(("127.0.0.1", 0), Sessao) as s:
    print(s.server_address[1], flush=True)
    s.serve_forever()
