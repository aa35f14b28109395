#!/usr/bin/python3
"""Small servers on 127.0.0.1 for the network tests; each prints "PORT <n>" once it listens."""
import asyncio
import json
import os
import ssl
import sys
import threading
import time
import logging
import warnings
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qsl, urlsplit


warnings.simplefilter("ignore")
logging.disable(logging.CRITICAL)


def announce(port):
    print("PORT %d" % port, flush=True)


class Http(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, body, ctype="text/plain; charset=utf-8", extra=()):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def echo(self, body=b""):
        url = urlsplit(self.path)
        info = {
            "method": self.command,
            "path": url.path,
            "query": parse_qsl(url.query, keep_blank_values=True),
            "headers": {k.lower(): v for k, v in self.headers.items()},
            "body": body.decode("utf-8", "replace"),
        }
        self.reply(200, json.dumps(info, ensure_ascii=False).encode("utf-8"), "application/json; charset=utf-8")

    def do_GET(self):
        url = urlsplit(self.path)
        args = dict(parse_qsl(url.query))
        if url.path == "/eco":
            self.echo()
        elif url.path == "/latin1":
            self.reply(200, "Ação é ótima".encode("latin-1"), "text/html; charset=ISO-8859-1")
        elif url.path.startswith("/status/"):
            self.reply(int(url.path.split("/")[2]), "não achado".encode("utf-8"))
        elif url.path == "/redirect":
            self.reply(302, b"", extra=[("Location", "/eco?de=redirect")])
        elif url.path == "/pagina":
            # A page for the embedded view: a blue block at the top, a text, a green band at the end of a long body.
            self.reply(200, ('<html><head><meta charset="utf-8"><title>Consulta</title></head>'
                             '<body style="margin:0;background:#ffffff">'
                             '<div style="background:#0000ff;width:200px;height:100px"></div>'
                             '<p>Atenção: página de consulta</p><div style="height:1500px"></div>'
                             '<div style="background:#00c000;height:40px">fim da página</div>'
                             '</body></html>').encode("utf-8"), "text/html; charset=utf-8")
        elif url.path == "/silent":
            # Nothing at all for a while: the client's read time-out must end the wait.
            time.sleep(float(args.get("s", "5")))
            self.reply(200, b"tarde")
        elif url.path == "/stall-body":
            # The status comes at once, the body much later.
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", "5")
            self.end_headers()
            self.wfile.flush()
            time.sleep(float(args.get("s", "5")))
            self.wfile.write(b"tarde")
        else:
            self.reply(404, b"?")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        self.echo(self.rfile.read(length))


def serve_http(args):
    server = ThreadingHTTPServer(("127.0.0.1", 0), Http)
    server.daemon_threads = True
    if args:  # https: cert key
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args[0], args[1])
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    announce(server.server_address[1])
    server.serve_forever()


def serve_ftp(args):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer
    folder, user, password = args
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, folder, perm="elr")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0   # a wrong password is answered at once
    server = FTPServer(("127.0.0.1", 0), handler)
    announce(server.socket.getsockname()[1])
    server.serve_forever()


def serve_smtp(args):
    from aiosmtpd.smtp import SMTP, AuthResult
    mode, outdir, cert, key, user, password = args
    count = [0]

    class Sink:
        async def handle_DATA(self, server, session, envelope):
            count[0] += 1
            base = os.path.join(outdir, "%03d" % count[0])
            with open(base + ".eml", "wb") as f:
                f.write(envelope.original_content)
            with open(base + ".json", "w") as f:
                json.dump({"from": envelope.mail_from, "rcpt": envelope.rcpt_tos,
                           "tls": mode == "implicit" or session.ssl is not None, "auth": session.authenticated}, f)
            return "250 OK"

    # The sink answers for implicit TLS itself (aiosmtpd only knows STARTTLS), so AUTH is offered there too.
    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login.decode() == user and auth_data.password.decode() == password
        return AuthResult(success=ok, handled=False)   # handled=False: the sink itself answers 535

    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(cert, key)
    auth = bool(user)

    def factory():
        kwargs = dict(hostname="sink.local", authenticator=authenticator if auth else None,
                      auth_required=auth, auth_require_tls=mode.startswith("starttls"))
        if mode in ("starttls", "starttls-only"):
            kwargs["tls_context"] = ctx
            kwargs["require_starttls"] = mode == "starttls-only"
        return SMTP(Sink(), **kwargs)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(
        factory, host="127.0.0.1", port=0, ssl=ctx if mode == "implicit" else None))
    announce(server.sockets[0].getsockname()[1])
    loop.run_forever()


def parse_mail(args):
    """Reads a message the way a mail client would and prints what it found as JSON."""
    import email
    import hashlib
    from email import policy
    with open(args[0], "rb") as f:
        msg = email.message_from_binary_file(f, policy=policy.default)
    parts = []
    for part in msg.walk():
        if part.is_multipart():
            parts.append({"type": part.get_content_type()})
            continue
        item = {"type": part.get_content_type(), "charset": part.get_content_charset(),
                "filename": part.get_filename(), "encoding": part.get("Content-Transfer-Encoding"),
                "cid": str(part.get("Content-ID") or ""), "disposition": part.get_content_disposition()}
        payload = part.get_payload(decode=True)
        if part.get_content_maintype() == "text" and not part.get_filename():
            item["text"] = payload.decode(part.get_content_charset() or "ascii")
        else:
            item["sha256"] = hashlib.sha256(payload).hexdigest()
        parts.append(item)
    longest = max(len(line) for line in open(args[0], "rb").read().split(b"\r\n"))
    print(json.dumps({"subject": str(msg["subject"]), "from": str(msg["from"]), "to": str(msg["to"] or ""),
                      "cc": str(msg["cc"] or ""), "bcc": str(msg["bcc"] or ""), "reply_to": str(msg["reply-to"] or ""),
                      "receipt": str(msg["disposition-notification-to"] or ""),
                      "headers": [k for k in msg.keys()],
                      "values": {k: str(v) for k, v in msg.items()}, "defects": len(msg.defects), "longest_line": longest,
                      "parts": parts}, ensure_ascii=False))


if __name__ == "__main__":
    kind, rest = sys.argv[1], sys.argv[2:]
    {"http": serve_http, "ftp": serve_ftp, "smtp": serve_smtp, "parse": parse_mail}[kind](rest)
