"""A local FTP server for tests (pyftpdlib): ftp_server.py <root> <user> <password> [log file]; prints its port."""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

raiz, usuario, senha = sys.argv[1], sys.argv[2], sys.argv[3]
if len(sys.argv) > 4:
    # the commands served, one a line, for tests that check what was fetched
    logging.basicConfig(filename=sys.argv[4], level=logging.INFO)
autorizacao = DummyAuthorizer()
autorizacao.add_user(usuario, senha, raiz, perm="elr")
FTPHandler.authorizer = autorizacao
FTPHandler.passive_ports = None
servidor = FTPServer(("127.0.0.1", 0), FTPHandler)
print(servidor.address[1], flush=True)
servidor.serve_forever()
